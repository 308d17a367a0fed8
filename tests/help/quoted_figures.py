#!/usr/bin/env python3
"""The help quotes the tutorial's plan and the figures the Results screen shows for it; every
one of them must be what korvela-report gives for tests/fixtures/tutorial.dta, so that a reader
who follows the tutorial finds on the screen what the help says. It also quotes figures of the
tax years' law, each of which must be what that year's file gives the program.

Usage: quoted_figures.py KORVELA_REPORT TUTORIAL_PLAN HELP_FOLDER TAX_YEARS_FOLDER

A quoted figure is marked in the page by an id beginning with "in-" (a value the reader types),
"out-" (a figure of the Results screen) or "law-" (a figure of a tax year's file); the tables
below name the report field or the file's entry of each.

The worked example goes through the calculation step by step: each of its figures is marked with
the line of the tutorial plan's trace (korvela-report --trace --json) that holds it, by the
line's name (data-trace), its step where the name alone is not enough (data-step), and which part
of the line holds the figure (data-part): its value (the default), a figure of its rule
("rule"), an entered value it read, by the entered value's name ("entered"), or its value read to
fewer digits ("rounded"). Every other number of the worked example repeats a figure marked on the
page, so that the page holds no figure the trace does not.
"""
import json
import re
import subprocess
import sys
from pathlib import Path

# page, id of the element that holds the figure, report ("plan": --plan, "results": --json),
# field (keys and list indexes joined by dots)
FIGURES = [
    ("tutorial.html", "in-married", "plan", "Married"),
    ("tutorial.html", "in-age-self", "plan", "AgeSelf"),
    ("tutorial.html", "in-age-spouse", "plan", "AgeSpouse"),
    ("tutorial.html", "in-budget", "plan", "Budget"),
    ("tutorial.html", "in-inflation", "plan", "Inflation"),
    ("tutorial.html", "in-tax-year", "plan", "TaxYear"),
    ("tutorial.html", "in-state-tax", "plan", "StateTaxRate"),
    ("tutorial.html", "in-earnings-spouse", "plan", "EarningsSpouse"),
    ("tutorial.html", "in-ss-self", "plan", "SocialSecuritySelf"),
    ("tutorial.html", "in-ss-spouse", "plan", "SocialSecuritySpouse"),
    ("tutorial.html", "in-pension-self", "plan", "PensionSelf"),
    ("tutorial.html", "in-ira-name", "plan", "RegularIRAs.0.Name"),
    ("tutorial.html", "in-ira-value", "plan", "RegularIRAs.0.CurrentValue"),
    ("tutorial.html", "in-ira-interest", "plan", "RegularIRAs.0.Interest"),
    ("tutorial.html", "in-ira-dividends", "plan", "RegularIRAs.0.Dividends"),
    ("tutorial.html", "in-ira-growth", "plan", "RegularIRAs.0.GrowthRate"),
    ("tutorial.html", "in-ira-loss", "plan", "RegularIRAs.0.LossProbability"),
    ("tutorial.html", "in-ira-category", "plan", "RegularIRAs.0.RiskCategory"),
    ("tutorial.html", "in-roth-name", "plan", "RothIRAs.0.Name"),
    ("tutorial.html", "in-roth-value", "plan", "RothIRAs.0.CurrentValue"),
    ("tutorial.html", "in-roth-interest", "plan", "RothIRAs.0.Interest"),
    ("tutorial.html", "in-roth-dividends", "plan", "RothIRAs.0.Dividends"),
    ("tutorial.html", "in-roth-growth", "plan", "RothIRAs.0.GrowthRate"),
    ("tutorial.html", "in-roth-loss", "plan", "RothIRAs.0.LossProbability"),
    ("tutorial.html", "in-roth-category", "plan", "RothIRAs.0.RiskCategory"),
    ("tutorial.html", "in-bond-name", "plan", "Bonds.0.Name"),
    ("tutorial.html", "in-bond-value", "plan", "Bonds.0.CurrentValue"),
    ("tutorial.html", "in-bond-rate", "plan", "Bonds.0.InterestRate"),
    ("tutorial.html", "in-bond-taxfree", "plan", "Bonds.0.TaxFree"),
    ("tutorial.html", "in-bond-category", "plan", "Bonds.0.RiskCategory"),
    ("tutorial.html", "in-bond-loss", "plan", "Bonds.0.LossProbability"),
    ("tutorial.html", "in-stock-name", "plan", "Stocks.0.Name"),
    ("tutorial.html", "in-stock-basis", "plan", "Stocks.0.Basis"),
    ("tutorial.html", "in-stock-value", "plan", "Stocks.0.CurrentValue"),
    ("tutorial.html", "in-stock-dividends", "plan", "Stocks.0.Dividends"),
    ("tutorial.html", "in-stock-capgains", "plan", "Stocks.0.CapGainsDistribution"),
    ("tutorial.html", "in-stock-growth", "plan", "Stocks.0.PriceGrowth"),
    ("tutorial.html", "in-stock-reinvest", "plan", "Stocks.0.AutoReinvest"),
    ("tutorial.html", "in-stock-taxfree", "plan", "Stocks.0.TaxFree"),
    ("tutorial.html", "in-stock-loss", "plan", "Stocks.0.LossFactor"),
    ("tutorial.html", "in-stock-category", "plan", "Stocks.0.RiskCategory"),
    ("tutorial.html", "out-zero-1-name", "results", "categories.0.0.name"),
    ("tutorial.html", "out-zero-1-value", "results", "categories.0.0.value"),
    ("tutorial.html", "out-zero-1-rv", "results", "categories.0.0.rv"),
    ("tutorial.html", "out-medium-1-name", "results", "categories.2.0.name"),
    ("tutorial.html", "out-medium-1-value", "results", "categories.2.0.value"),
    ("tutorial.html", "out-medium-1-rv", "results", "categories.2.0.rv"),
    ("tutorial.html", "out-high-1-name", "results", "categories.3.0.name"),
    ("tutorial.html", "out-high-1-value", "results", "categories.3.0.value"),
    ("tutorial.html", "out-high-1-rv", "results", "categories.3.0.rv"),
    ("tutorial.html", "out-high-2-name", "results", "categories.3.1.name"),
    ("tutorial.html", "out-high-2-value", "results", "categories.3.1.value"),
    ("tutorial.html", "out-high-2-rv", "results", "categories.3.1.rv"),
    ("tutorial.html", "out-total-zero", "results", "boxes.editTotalZero"),
    ("tutorial.html", "out-total-low", "results", "boxes.editTotalLow"),
    ("tutorial.html", "out-total-medium", "results", "boxes.editTotalMedium"),
    ("tutorial.html", "out-total-high", "results", "boxes.editTotalHigh"),
    ("tutorial.html", "out-percent-zero", "results", "boxes.editPerCent0"),
    ("tutorial.html", "out-percent-low", "results", "boxes.editPerCent1"),
    ("tutorial.html", "out-percent-medium", "results", "boxes.editPerCent2"),
    ("tutorial.html", "out-percent-high", "results", "boxes.editPerCent3"),
    ("tutorial.html", "out-earnings", "results", "boxes.editContinuedEarnings"),
    ("tutorial.html", "out-entitlements", "results", "boxes.editEntitlements"),
    ("tutorial.html", "out-int-div", "results", "boxes.editIntAndDiv"),
    ("tutorial.html", "out-min-ira", "results", "boxes.editIRA"),
    ("tutorial.html", "out-budget", "results", "boxes.editBudget"),
    ("tutorial.html", "out-tax-income", "results", "boxes.editTaxOnIncome"),
    ("tutorial.html", "out-tax-withdrawals", "results", "boxes.editTaxOnWithdrawals"),
    ("tutorial.html", "out-federal-rate", "results", "boxes.editTaxRate"),
    ("tutorial.html", "out-state-rate", "results", "boxes.editStateTaxRate"),
    ("tutorial.html", "out-investment-total", "results", "boxes.editTotalInvestments"),
    ("tutorial.html", "out-withdrawal", "results", "boxes.editWithDrawalNeeded"),
    ("tutorial.html", "out-need", "results", "boxes.editWithDrawalNeeded"),
    ("tutorial.html", "out-need-high", "results", "boxes.editPerCent3"),
    ("tutorial.html", "out-need-top", "results", "categories.3.0.name"),
    ("tutorial.html", "out-long-rv", "results", "categories.3.0.rv"),
    ("example.html", "out-earnings", "results", "boxes.editContinuedEarnings"),
    ("example.html", "out-entitlements", "results", "boxes.editEntitlements"),
    ("example.html", "out-int-div", "results", "boxes.editIntAndDiv"),
    ("example.html", "out-min-ira", "results", "boxes.editIRA"),
    ("example.html", "out-tax-income", "results", "boxes.editTaxOnIncome"),
    ("example.html", "out-withdrawal", "results", "boxes.editWithDrawalNeeded"),
    ("example.html", "out-tax-withdrawals", "results", "boxes.editTaxOnWithdrawals"),
    ("example.html", "out-federal-rate", "results", "boxes.editTaxRate"),
    ("example.html", "out-bond-rv", "results", "categories.0.0.rv"),
    ("example.html", "out-stock-rv", "results", "categories.2.0.rv"),
    ("example.html", "out-ira-rv", "results", "categories.3.0.rv"),
    ("example.html", "out-roth-rv", "results", "categories.3.1.rv"),
    ("example.html", "out-digits-ira", "results", "categories.3.0.rv"),
    ("example.html", "out-read-ira", "results", "categories.3.0.rv"),
    ("example.html", "out-read-roth", "results", "categories.3.1.rv"),
    ("example.html", "out-read-bond", "results", "categories.0.0.rv"),
    ("example.html", "out-read-stock", "results", "categories.2.0.rv"),
    ("example.html", "out-read-withdrawal", "results", "boxes.editWithDrawalNeeded"),
    ("example.html", "in-roth-loss", "plan", "RothIRAs.0.LossProbability"),
    ("ranking.html", "out-percent-zero", "results", "boxes.editPerCent0"),
    ("ranking.html", "out-percent-low", "results", "boxes.editPerCent1"),
    ("ranking.html", "out-percent-medium", "results", "boxes.editPerCent2"),
    ("ranking.html", "out-percent-high", "results", "boxes.editPerCent3"),
    ("ranking.html", "out-withdrawal", "results", "boxes.editWithDrawalNeeded"),
    ("ranking.html", "out-investment-total", "results", "boxes.editTotalInvestments"),
    ("ranking.html", "out-high-1-name", "results", "categories.3.0.name"),
    ("ranking.html", "out-high-1-value", "results", "categories.3.0.value"),
    ("ranking.html", "out-high-2-name", "results", "categories.3.1.name"),
    ("ranking.html", "out-roth-rv", "results", "categories.3.1.rv"),
    ("ranking.html", "out-ira-rv", "results", "categories.3.0.rv"),
]

# page, id, tax year, entry of the year's file (keys and list indexes joined by dots)
LAW = [
    ("taxyears.html", "law-2000-std-single", "2000", "standardDeduction.single"),
    ("taxyears.html", "law-2000-std-married", "2000", "standardDeduction.married"),
    ("taxyears.html", "law-2000-exemption", "2000", "personalExemption.amount"),
    ("taxyears.html", "law-2026-top1-single", "2026", "ordinaryIncome.single.bracketTops.0"),
    ("taxyears.html", "law-2026-top1-married", "2026", "ordinaryIncome.married.bracketTops.0"),
    ("taxyears.html", "law-2026-top2-single", "2026", "ordinaryIncome.single.bracketTops.1"),
    ("taxyears.html", "law-2026-top2-married", "2026", "ordinaryIncome.married.bracketTops.1"),
    ("taxyears.html", "law-2026-std-single", "2026", "standardDeduction.single"),
    ("taxyears.html", "law-2026-std-married", "2026", "standardDeduction.married"),
    ("taxyears.html", "law-2025-std-single", "2025", "standardDeduction.single"),
    ("taxyears.html", "law-2025-std-married", "2025", "standardDeduction.married"),
    ("taxyears.html", "law-2026-age65-single", "2026", "age65Addition.single"),
    ("taxyears.html", "law-2026-age65-married", "2026", "age65Addition.marriedEachSpouse"),
    ("taxyears.html", "law-2026-senior", "2026", "seniorDeduction.amountEachPerson"),
    ("taxyears.html", "law-2026-senior-single", "2026", "seniorDeduction.phaseOutStartSingle"),
    ("taxyears.html", "law-2026-senior-married", "2026", "seniorDeduction.phaseOutStartMarried"),
    ("taxyears.html", "law-2026-cg0-single", "2026", "capitalGains.bandTopsSingle.0"),
    ("taxyears.html", "law-2026-cg0-married", "2026", "capitalGains.bandTopsMarried.0"),
    # The Uniform Lifetime Table starts at 72: its second entry is the divisor at 73.
    ("taxyears.html", "law-2026-divisor-73", "2026",
     "minimumIRAWithdrawal.uniformLifetimeTable.divisors.1"),
]

# The help names the radio button the reader clicks, the file holds the status it stores.
HELP_WORDS = {("plan", "Married"): {"Yes": "Married", "No": "Single"}}

MARKED = re.compile(r'<(\w+)\b[^>]*\bid="((?:in|out|law)-[^"]*)"[^>]*>(.*?)</\1>', re.S)
# A figure of the worked example and the line of the trace that holds it.
TRACED = re.compile(r'<span\b([^>]*\bdata-trace="[^"]*"[^>]*)>(.*?)</span>', re.S)
ATTRIBUTE = re.compile(r'\b(data-trace|data-step|data-part)="([^"]*)"')
NUMBER = re.compile(r"-?\d+(?:\.\d+)?")
# The pages whose every number is a figure checked against the trace, or repeats one.
TRACED_PAGES = ["example.html"]
# Numbers of such a page that are no figure of the plan: its sections' numbers and the precision
# of the binary form.
NOT_FIGURES = re.compile(r"<h[1-6][^>]*>\s*\d+\.|\d+ significant digits")
# A figure with this many decimals can only have come from the program.
LONG_DECIMAL = re.compile(r"-?\d+\.\d{6,}")


def report(tool, mode, plan):
    run = subprocess.run([tool, *mode.split(), plan], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"{tool} {mode} {plan} exited {run.returncode}: {run.stderr.strip()}")
    if mode == "--trace --json":
        return [json.loads(line) for line in run.stdout.splitlines()]
    return json.loads(run.stdout)


def held(trace, figure, name, step, part):
    """Whether a line of the trace holds the figure as the marks say; None when no line fits."""
    if part == "entered":
        values = [i["value"] for line in trace for i in line["inputs"] if i.get("entered") == name]
        return (figure in values) if values else None
    lines = [l for l in trace if l["name"] == name and (step is None or l["step"] == step)]
    if not lines:
        return None
    for line in lines:
        if part == "value" and line["value"] == figure:
            return True
        if part == "rule" and figure in NUMBER.findall(line["rule"]):
            return True
        if part == "rounded":
            decimals = len(figure.partition(".")[2])
            if f"{float(line['value']):.{decimals}f}" == figure:
                return True
    return False


def check_traced(name, html, trace, faults):
    """The worked example's figures against the trace of the tutorial's plan."""
    checked = set()
    for m in TRACED.finditer(html):
        attributes = dict(ATTRIBUTE.findall(m.group(1)))
        figure = text_of(m.group(2))
        part = attributes.get("data-part", "value")
        if part not in ("value", "rule", "entered", "rounded"):
            faults.append(f'{name}: data-part="{part}" is no part of a line')
            continue
        line, step = attributes["data-trace"], attributes.get("data-step")
        found = held(trace, figure, line, step, part)
        where = f'"{line}"' + (f" of the step \"{step}\"" if step else "")
        if found is None:
            faults.append(f"{name}: {figure} names the line {where}, which the trace does not have")
        elif not found:
            faults.append(f"{name}: {figure} is not the {part} of the trace's line {where}")
        checked.add(figure)
    if name not in TRACED_PAGES:
        return
    for m in MARKED.finditer(html):
        checked.add(text_of(m.group(3)))
    rest = text_of(NOT_FIGURES.sub(" ", MARKED.sub(" ", TRACED.sub(" ", html))))
    for number in NUMBER.findall(rest):
        if number not in checked:
            faults.append(f"{name}: {number} is no figure of the trace and repeats none marked")


def field(data, path):
    for key in path.split("."):
        data = data[int(key)] if isinstance(data, list) else data[key]
    return data


def text_of(html):
    return " ".join(re.sub(r"<[^>]+>", " ", html).split())


def leaves(data, path=""):
    if isinstance(data, dict):
        for key, value in data.items():
            yield from leaves(value, f"{path}{key}.")
    elif isinstance(data, list):
        for i, value in enumerate(data):
            yield from leaves(value, f"{path}{i}.")
    else:
        yield path[:-1], data


def law_text(value):
    """A figure of the law as the help writes it: whole dollars with thousands separators."""
    return f"{value:,}" if isinstance(value, int) else str(value)


def main():
    tool, plan, folder, years = sys.argv[1:5]
    law = {p.stem: json.loads(p.read_text(encoding="utf-8")) for p in Path(years).glob("*.json")}
    reports = {"plan": report(tool, "--plan", plan), "results": report(tool, "--json", plan)}
    trace = report(tool, "--trace --json", plan)
    pages = {p.name: p.read_text(encoding="utf-8") for p in Path(folder).glob("*.html")}
    faults = []

    marked = {}
    for name, html in pages.items():
        for m in MARKED.finditer(html):
            marked[(name, m.group(2))] = text_of(m.group(3))
        rest = text_of(MARKED.sub(" ", TRACED.sub(" ", html)))
        for number in LONG_DECIMAL.findall(rest):
            faults.append(f"{name}: {number} is quoted but not marked as a figure")
        check_traced(name, html, trace, faults)

    listed = set()
    for page, ident, source, path in FIGURES:
        listed.add((page, ident))
        if (page, ident) not in marked:
            faults.append(f'{page}: no figure with id="{ident}"')
            continue
        value = field(reports[source], path)
        expected = HELP_WORDS.get((source, path), {}).get(value, str(value))
        if marked[(page, ident)] != expected:
            faults.append(f'{page} #{ident} says "{marked[(page, ident)]}", '
                          f'the report\'s {path} is "{expected}"')
    for page, ident, year, path in LAW:
        listed.add((page, ident))
        if (page, ident) not in marked:
            faults.append(f'{page}: no figure with id="{ident}"')
            continue
        expected = law_text(field(law[year], path))
        if marked[(page, ident)] != expected:
            faults.append(f'{page} #{ident} says "{marked[(page, ident)]}", '
                          f'the {year} file\'s {path} is "{expected}"')
    for page, ident in sorted(set(marked) - listed):
        faults.append(f'{page}: figure id="{ident}" is not in the table of this test')

    # The tutorial starts from a new plan and gives every value the reader types: whatever it
    # does not give must be what a new plan holds there.
    given = {path for _, _, source, path in FIGURES if source == "plan"}
    for path, value in leaves(reports["plan"]):
        if path not in given and value not in (0, ""):
            faults.append(f"the plan holds {path} = {value!r}, which the tutorial never gives")

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
