#!/usr/bin/env python3
"""A second, independent model of the results calculation in exact rational arithmetic.

Every arithmetic operation is rounded to the 64-bit significand of x87 extended precision
(nearest, ties to even), every store into a real to the 40-bit significand of the 6-byte
real (nearest, ties away from zero). The plans are the plan files of tests/fixtures, read
with `korvela-report --plan`. With --check (a test of the suite) it compares the results
`korvela-report --json` gives for each file with its own; otherwise it prints the expected
texts of each file, from which the whole-plan tests take their digits.
"""
from fractions import Fraction as F
import copy
import json
import os
import subprocess
import sys

STORE_ROUNDS = True  # False: reals keep extended precision (to see which digits depend on it)
UNROUNDED = set()  # names of the stores that keep extended precision, one by one


def _round_bits(q, bits, ties_even):
    if q == 0:
        return F(0)
    sign = -1 if q < 0 else 1
    a = abs(q)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    # Normalise so that 2^(bits-1) <= a * 2^(bits-1-e) < 2^bits.
    while a >= F(2) ** (e + 1):
        e += 1
    while a < F(2) ** e:
        e -= 1
    scale = F(2) ** (bits - 1 - e)
    s = a * scale
    n = s.numerator // s.denominator
    rem = s - n
    if rem > F(1, 2) or (rem == F(1, 2) and (not ties_even or n % 2 == 1)):
        n += 1
    return sign * F(n) / scale


def X(q):
    """One extended-precision operation result."""
    return _round_bits(F(q), 64, True)


def R(q, name=""):
    """A store into a 6-byte real."""
    q = X(q)
    return _round_bits(q, 40, False) if STORE_ROUNDS and name not in UNROUNDED else q


def add(a, b): return X(F(a) + F(b))
def sub(a, b): return X(F(a) - F(b))
def mul(a, b): return X(F(a) * F(b))
def div(a, b): return X(F(a) / F(b))


def i32(v):
    v &= 0xFFFFFFFF
    return v - (1 << 32) if v >= 1 << 31 else v


def rnd(q):
    """Nearest whole number, a half to the even neighbour, as a 32-bit integer."""
    q = F(q)
    n = q.numerator // q.denominator
    rem = q - n
    if rem > F(1, 2) or (rem == F(1, 2) and n % 2 == 1):
        n += 1
    return i32(n)


PCT = X(F(1, 100))
HALF = X(F(1, 2))
P85 = X(F(85, 100))


def general(q):
    """General format: 15 significant digits, an exact half away from zero, trailing zeros
    dropped."""
    q = F(q)
    if q == 0:
        return "0"
    neg = q < 0
    a = abs(q)
    e = 0
    while a >= 10 ** (e + 1):
        e += 1
    while a < F(10) ** e:
        e -= 1
    scaled = a / F(10) ** (e - 14)
    n = scaled.numerator // scaled.denominator
    if scaled - n >= F(1, 2):
        n += 1
    if n >= 10 ** 15:
        n //= 10
        e += 1
    digits = str(n).rstrip("0") or "0"
    if e >= 15 or e < -5:
        out = digits[0] + ("." + digits[1:] if len(digits) > 1 else "") + "E" + str(e)
    elif e < 0:
        out = "0." + "0" * (-e - 1) + digits
    elif len(digits) <= e + 1:
        out = digits + "0" * (e + 1 - len(digits))
    else:
        out = digits[: e + 1] + "." + digits[e + 1:]
    return ("-" if neg else "") + out


class Model:
    def __init__(self, plan):
        self.p = plan
        self.single_top = [0, 26250, 63550, 132600, 288350]
        self.married_top = [0, 43850, 105950, 161450, 288350]
        self.rates = [F(0)] + [R(F(v), "Rate") for v in ("15", "28", "31", "36", "39.6")]
        self.ti = F(0)
        self.tss = 0
        self.ir = F(0)
        self.cgr = F(0)
        self.top = [0] * 5
        self.brate = [F(0)] * 6
        self.ptw = F(0)
        self.wn = F(0)
        self.sums = dict(bi=F(0), btfi=F(0), sd=F(0), scd=F(0), stfd=F(0), scg=F(0))
        self.minira = F(0)
        self.fedtax = 0

    def married(self):
        return self.p["Married"]

    # ---- tax ----
    def exemptions(self):
        return 2800 if self.married() == "No" else 5600

    def std_deduction(self):
        p = self.p
        if self.married() == "No":
            return 5500 if p["AgeSelf"] > 64 else 4400
        n = (p["AgeSelf"] > 64) + (p["AgeSpouse"] > 64)
        return 7350 + 850 * n

    def taxable_ss(self):
        s = self.sums
        t1, t2 = (25000, 34000) if self.married() == "No" else (32000, 44000)
        inner = add(add(add(add(add(self.minira, s["sd"]), s["bi"]), self.ap), self.atf), self.ae)
        pi = R(add(mul(self.ass, HALF), inner), "ProvisionalIncome")
        tss = 0
        if pi > t1:
            tss = rnd(mul(sub(pi, t1), HALF))
        if pi > t2:
            tss = rnd(add(mul(sub(pi, t2), P85), mul(t2 - t1, HALF)))
        if tss > self.ass:
            tss = rnd(self.ass)
        self.tss = tss

    def taxable_income(self):
        s = self.sums
        v = self.ap
        for op, x in (("+", self.ae), ("+", s["bi"]), ("-", s["btfi"]), ("+", s["sd"]),
                      ("-", s["stfd"]), ("+", self.minira), ("+", self.tss),
                      ("-", self.exemptions()), ("-", self.std_deduction()), ("+", self.wn)):
            v = add(v, x) if op == "+" else sub(v, x)
        self.ti = R(v, "TaxableIncome")
        if self.ti < 1:
            self.ti = F(0)

    def incremental_rate(self):
        self.taxable_income()
        top = self.single_top if self.married() == "No" else self.married_top
        ti = self.ti
        ir = self.rates[1]
        for k in range(1, 5):
            if ti > top[k]:
                ir = self.rates[k + 1]
        if ti <= 0:
            ir = F(0)
        self.ir = ir

    def federal_tax(self):
        self.taxable_ss()
        self.taxable_income()
        self.incremental_rate()
        top = self.single_top if self.married() == "No" else self.married_top
        ti = self.ti
        ba = [F(0)] * 6
        ba[1] = ti if ti <= top[1] else F(top[1])
        for k in (2, 3, 4):
            if ti > top[k - 1]:
                ba[k] = R(sub(ti, top[k - 1]), "BracketAmount") if ti <= top[k] else F(top[k] - top[k - 1])
        if ti > top[4]:
            ba[5] = R(sub(ti, top[4]), "BracketAmount")
        tax = 0
        for k in range(1, 6):
            tax = i32(tax + rnd(mul(mul(self.rates[k], ba[k]), PCT)))
        self.fedtax = tax

    def cap_gains_rate(self):
        limit = 26250 if self.married() == "No" else 43850
        self.cgr = F(20)
        if self.ptw < limit:
            self.cgr = F(10)

    # ---- retention values ----
    def iras(self):
        p = self.p
        self.incremental_rate()
        self.cap_gains_rate()
        for h in p["RegularIRAs"]:
            cv = h["CV"]
            if cv <= 0:
                continue
            inner = add(add(add(mul(i32(cv * h["Interest"]), PCT), h["Dividends"]),
                            mul(mul(h["GrowthRate"], PCT), cv)), cv)
            td = R(mul(mul(self.ir, PCT), inner), "IRA.TaxDeferred")
            base = R(sub(sub(add(add(div(i32(h["Dividends"] * 100), cv), h["Interest"]),
                                 h["GrowthRate"]), h["LossProbability"]), p["Inflation"]), "IRA.BaseRV")
            db = R(mul(mul(base, td), PCT), "IRA.DeferralBenefit")
            h["RV"] = R(div(mul(add(db, mul(mul(base, cv), PCT)), 100), cv), "IRA.RV")
        for h in p["RothIRAs"]:
            cv = h["CV"]
            if cv <= 0:
                continue
            t1 = mul(mul(self.ir, add(mul(i32(cv * h["Interest"]), PCT), h["Dividends"])), PCT)
            t2 = mul(mul(self.cgr, mul(i32(cv * h["GrowthRate"]), PCT)), PCT)
            tb = R(add(t1, t2), "Roth.TaxBenefit")
            s = add(add(tb, add(mul(mul(h["Interest"], PCT), cv), h["Dividends"])),
                    mul(mul(h["GrowthRate"], PCT), cv))
            h["RV"] = R(div(mul(s, 100), cv), "Roth.RV")

    def debt(self):
        p, s = self.p, self.sums
        s["bi"] = F(0)
        s["btfi"] = F(0)
        for h in p["Bonds"]:
            cv = h["CV"]
            s["bi"] = R(add(s["bi"], mul(cv, mul(h["InterestRate"], PCT))), "BondInterest")
            h["RV"] = F(i32(h["InterestRate"] - h["LossProbability"] - p["Inflation"]))
            if h["TaxFree"] == "Y":
                s["btfi"] = R(add(s["btfi"], mul(cv, mul(h["InterestRate"], PCT))), "BondTaxFreeInterest")
                self.federal_tax()
                ts = R(mul(mul(self.ir, mul(i32(cv * h["InterestRate"]), PCT)), PCT), "Bond.TaxSaved")
                if cv != 0:
                    h["RV"] = R(add(div(mul(ts, 100), cv), h["RV"]), "Bond.RV")
                else:
                    h["RV"] = R(add(h["RV"], mul(mul(self.ir, h["InterestRate"]), PCT)), "Bond.RV")

    def equity(self):
        p, s = self.p, self.sums
        for k in ("sd", "scd", "stfd", "scg"):
            s[k] = F(0)
        for h in p["Stocks"]:
            s["sd"] = R(add(s["sd"], h["Dividends"]), "StockSums")
            if h["AutoReinvest"] == "N":
                s["scd"] = R(add(s["scd"], h["Dividends"]), "StockSums")
            s["scg"] = R(add(s["scg"], h["CapGainsDistribution"]), "StockSums")
            cv = h["CV"]
            if cv <= 0:
                continue
            dg = i32(cv - (h["Basis"] + h["CapGainsDistribution"]))
            self.cap_gains_rate()
            self.incremental_rate()
            cgtd = R(mul(mul(self.cgr, add(mul(mul(h["PriceGrowth"], PCT), cv), dg)), PCT), "Stock.CapGainsTaxDeferred")
            base = R(sub(sub(add(mul(div(h["Dividends"], cv), 100), h["PriceGrowth"]),
                             h["LossFactor"]), p["Inflation"]), "Stock.BaseRV")
            db = R(mul(mul(base, cgtd), PCT), "Stock.DeferralBenefit")
            h["RV"] = R(mul(div(add(db, mul(mul(base, cv), PCT)), cv), 100), "Stock.RV")
            if h["TaxFree"] == "Y":
                s["stfd"] = R(add(s["stfd"], h["Dividends"]), "StockSums")
                self.federal_tax()
                ts = R(mul(mul(self.ir, h["Dividends"]), PCT), "Stock.TaxSaved")
                h["RV"] = R(mul(div(add(ts, add(db, mul(mul(base, cv), PCT))), cv), 100), "Stock.RV")

    # ---- the whole run ----
    def calculate(self):
        p, s = self.p, self.sums
        tot = {}
        for t, key in (("RegularIRAs", "ira"), ("RothIRAs", "roth"), ("Bonds", "bond"),
                       ("Stocks", "eq")):
            tot[key] = i32(sum(h["CV"] for h in p[t]))
        inv = i32(tot["ira"] + tot["roth"] + tot["bond"] + tot["eq"])
        # minimum IRA withdrawal
        table = {55: "29.9", 56: "29.1", 57: "28.4", 58: "27.6", 59: "26.9", 60: "26.2",
                 61: "25.6", 62: "24.9", 63: "24.3", 64: "23.7", 65: "23.1", 66: "22.5",
                 67: "22.0", 68: "21.6", 69: "21.1", 70: "20.6", 71: "20.2", 72: "19.8",
                 73: "19.2", 74: "19.1"}
        if self.married() == "No":
            div_ = F(16)
        else:
            div_ = R(F(table[min(max(p["AgeSpouse"], 55), 74)]), "MinIRADivisor")
        if p["AgeSelf"] > 70:
            div_ = R(sub(div_, p["AgeSelf"] - 70), "MinIRADivisor")
        self.minira = F(tot["ira"]) if div_ < 1 else F(rnd(div(tot["ira"], div_)))
        if p["AgeSelf"] < 70:
            self.minira = F(0)
        sss, ssp = p["SocialSecuritySelf"], p["SocialSecuritySpouse"]
        if self.married() == "No":
            ssp = 0
        if p["AgeSelf"] < 62:
            sss = 0
        if p["AgeSpouse"] < 62:
            ssp = 0
        self.ass = F(i32(i32(sss + ssp) * 12))
        self.ap = F(i32(i32(p["PensionSelf"] + p["PensionSpouse"]) * 12))
        self.atf = F(i32(i32(p["TaxFreeSelf"] + p["TaxFreeSpouse"]) * 12))
        self.ae = i32(i32(p["EarningsSelf"] + p["EarningsSpouse"]) * 12)
        ent = R(add(add(self.ass, self.ap), self.atf), "AnnualEntitlements")
        self.debt()
        self.equity()
        out = {}
        out["editBudget"] = str(p["Budget"])
        out["editContinuedEarnings"] = str(self.ae)
        out["editEntitlements"] = general(ent)
        out["editIntAndDiv"] = general(add(s["bi"], s["scd"]))
        out["editIRA"] = general(self.minira)
        self.wn = F(0)
        self.federal_tax()
        v = sub(p["Budget"], self.ass)
        for x in (self.ae, self.ap, self.atf, rnd(s["bi"]), rnd(s["scd"]), rnd(self.minira)):
            v = sub(v, x)
        self.ptw = R(v, "PreTaxWithdrawal")
        stoi = R(mul(add(add(add(add(self.ap, self.ae), s["bi"]), s["sd"]), self.minira),
                     mul(p["StateTaxRate"], PCT)), "StateTaxOnIncome")
        self.cap_gains_rate()
        toi = i32(i32(self.fedtax + rnd(mul(mul(s["scg"], self.cgr), PCT))) + rnd(stoi))
        out["editTaxOnIncome"] = str(toi)
        self.wn = R(add(add(self.ptw, toi), stoi), "WithdrawalNeeded")
        if self.wn < 0:
            self.wn = F(0)
        self.federal_tax()
        tow = R(add(i32(self.fedtax - toi), stoi), "TaxOnWithdrawals")
        if tow < 0:
            tow = F(0)
        self.wn = R(add(self.wn, tow), "WithdrawalNeeded")
        out["editWithDrawalNeeded"] = general(self.wn)
        out["editTaxOnWithdrawals"] = general(add(tow, rnd(stoi)))
        self.iras()
        self.debt()
        self.equity()
        out["editTaxRate"] = general(self.ir)
        out["editStateTaxRate"] = str(p["StateTaxRate"])
        cats = [[] for _ in range(4)]
        totals = [0] * 4
        for k in range(4):
            for t, mark in (("Bonds", "B: " if k == 1 else "B:"), ("Stocks", "S:"),
                            ("RegularIRAs", "I:"), ("RothIRAs", "R:")):
                for h in p[t]:
                    if h["RiskCategory"] == k and h["Name"]:
                        cats[k].append([(mark + h["Name"])[:15], h["CV"], h.get("RV", F(0))])
                        totals[k] = i32(totals[k] + h["CV"])
        for k in range(4):
            quicksort(cats[k], 0, len(cats[k]) - 1)
        for k, name in enumerate(("Zero", "Low", "Medium", "High")):
            out["editTotal" + name] = str(totals[k])
        out["editTotalInvestments"] = str(inv)
        for k in range(4):
            out["editPerCent%d" % k] = general(rnd(div(mul(totals[k], 100), inv)) if inv > 0 else 0)
        out["categories"] = [[(n, general(v), general(rv)) for n, v, rv in c] for c in cats]
        return out


def quicksort(a, lo, hi):
    if hi < lo:
        return
    i, j = lo, hi
    x = a[(lo + hi) // 2][2]
    while True:
        while a[i][2] < x:
            i += 1
        while x < a[j][2]:
            j -= 1
        if i <= j:
            a[i], a[j] = a[j], a[i]
            i += 1
            j -= 1
        if i > j:
            break
    if lo < j:
        quicksort(a, lo, j)
    if i < hi:
        quicksort(a, i, hi)


def empty_plan():
    def ira():
        return dict(Name="", CV=0, Interest=0, Dividends=0, GrowthRate=0, LossProbability=0,
                    RiskCategory=0)

    def bond():
        return dict(Name="", CV=0, InterestRate=0, RiskCategory=0, LossProbability=0, TaxFree="")

    def stock():
        return dict(Name="", Basis=0, CV=0, Dividends=0, CapGainsDistribution=0, PriceGrowth=0,
                    RiskCategory=0, LossFactor=0, AutoReinvest="", TaxFree="")

    return dict(Married="No", AgeSelf=60, AgeSpouse=60, Budget=50000, Inflation=3,
                StateTaxRate=0, EarningsSelf=0, EarningsSpouse=0, SocialSecuritySelf=0,
                SocialSecuritySpouse=0, PensionSelf=0, PensionSpouse=0, TaxFreeSelf=0,
                TaxFreeSpouse=0, RegularIRAs=[ira() for _ in range(40)],
                RothIRAs=[ira() for _ in range(40)], Bonds=[bond() for _ in range(40)],
                Stocks=[stock() for _ in range(40)])


# ---- the plans: the plan files of tests/fixtures, read by the report tool ----
def read_plan(report, fixture):
    """The entered values of a plan file, as `korvela-report --plan` prints them. A file that
    cannot be read in full (exit status 1) still gives the values read and the initial values
    of the rest, as the program has them."""
    run = subprocess.run([report, "--plan", fixture], capture_output=True)
    if run.returncode not in (0, 1):
        raise RuntimeError("%s --plan %s ended with status %d: %s"
                           % (report, fixture, run.returncode, run.stderr.decode()))
    data = json.loads(run.stdout.decode("utf-8"))
    p = empty_plan()
    for key, value in data.items():
        if isinstance(value, list):
            for row, fields in zip(p[key], value):
                for name, v in fields.items():
                    row["CV" if name == "CurrentValue" else name] = v
        else:
            p[key] = value
    return p


def as_report(out):
    """The model's texts in the form of `korvela-report --json`."""
    return {"boxes": {k: v for k, v in out.items() if k != "categories"},
            "categories": [[{"name": n, "value": v, "rv": rv} for n, v, rv in c]
                           for c in out["categories"]]}


def differences(expected, shown):
    """Where the report's texts differ from the model's, one line each."""
    lines = []
    boxes, shown_boxes = expected["boxes"], shown.get("boxes", {})
    for name in sorted(set(boxes) | set(shown_boxes)):
        if boxes.get(name) != shown_boxes.get(name):
            lines.append("%s: model %r, report %r" % (name, boxes.get(name), shown_boxes.get(name)))
    shown_categories = shown.get("categories", [])
    for k, rows in enumerate(expected["categories"]):
        shown_rows = shown_categories[k] if k < len(shown_categories) else []
        for i in range(max(len(rows), len(shown_rows))):
            a = rows[i] if i < len(rows) else None
            b = shown_rows[i] if i < len(shown_rows) else None
            if a != b:
                lines.append("category %d entry %d: model %s, report %s" % (k, i + 1, a, b))
    return lines


def check(report, fixtures):
    """Compares the report tool's results of every plan file with the model's; the exit
    status is 1 when any text differs."""
    failed = False
    for fixture in fixtures:
        expected = as_report(Model(read_plan(report, fixture)).calculate())
        run = subprocess.run([report, "--json", fixture], capture_output=True)
        shown = json.loads(run.stdout.decode("utf-8"))
        lines = differences(expected, shown)
        print("%s %s" % ("DIFFERS" if lines else "agrees ", os.path.basename(fixture)))
        for line in lines:
            print("    " + line)
        failed = failed or bool(lines)
    return 1 if failed else 0


def flatten(out):
    flat = {k: v for k, v in out.items() if k != "categories"}
    for k, cat in enumerate(out["categories"]):
        for row in cat:
            flat["%d %s" % (k, row[0])] = row[2]
    return flat


def sensitivity(plans):
    """For each store, the shown texts that change when that store alone keeps extended
    precision: a test of those texts fails when the store is not rounded."""
    global UNROUNDED
    tags = ["Rate", "ProvisionalIncome", "TaxableIncome", "BracketAmount", "IRA.TaxDeferred",
            "IRA.BaseRV", "IRA.DeferralBenefit", "IRA.RV", "Roth.TaxBenefit", "Roth.RV",
            "BondInterest", "BondTaxFreeInterest", "Bond.TaxSaved", "Bond.RV", "StockSums",
            "Stock.CapGainsTaxDeferred", "Stock.BaseRV", "Stock.DeferralBenefit", "Stock.RV",
            "Stock.TaxSaved", "MinIRADivisor", "AnnualEntitlements", "PreTaxWithdrawal",
            "StateTaxOnIncome", "WithdrawalNeeded", "TaxOnWithdrawals"]
    base = {n: flatten(Model(copy.deepcopy(p)).calculate()) for n, p in plans.items()}
    for tag in tags:
        UNROUNDED = {tag}
        hits = []
        for n, p in plans.items():
            o = flatten(Model(copy.deepcopy(p)).calculate())
            hits += ["%s/%s" % (n, k) for k in o if o[k] != base[n][k]]
        UNROUNDED = set()
        print("%-28s %s" % (tag, ", ".join(hits[:4]) + (" ..." if len(hits) > 4 else "")))


def print_expected(plans):
    """The expected texts of each plan, each marked where it depends on the stores being
    rounded."""
    global STORE_ROUNDS
    for name, plan in plans.items():
        STORE_ROUNDS = True
        out = Model(copy.deepcopy(plan)).calculate()
        STORE_ROUNDS = False
        raw = Model(copy.deepcopy(plan)).calculate()
        STORE_ROUNDS = True
        print(name)
        for key, value in out.items():
            if key != "categories":
                mark = "" if raw[key] == value else "   (unrounded stores: %s)" % raw[key]
                print('  %s "%s"%s' % (key, value, mark))
        for k, cat in enumerate(out["categories"]):
            for row, rrow in zip(cat, raw["categories"][k]):
                mark = "" if rrow == row else "   (unrounded stores: %s)" % (rrow,)
                print("  %d %s%s" % (k, row, mark))


USAGE = """usage: reference_model.py --check KORVELA_REPORT FIXTURE...
       reference_model.py [--sensitivity] KORVELA_REPORT FIXTURE...

  --check        compare the results korvela-report --json gives for each plan file with
                 the model's; exit status 1 when any text differs
  --sensitivity  for each rounded store, the texts that depend on it
  (neither)      print the expected texts of each plan file"""

if __name__ == "__main__":
    args = sys.argv[1:]
    mode = args.pop(0) if args and args[0] in ("--check", "--sensitivity") else None
    if len(args) < 2:
        print(USAGE, file=sys.stderr)
        sys.exit(2)
    report, fixtures = args[0], args[1:]
    if mode == "--check":
        sys.exit(check(report, fixtures))
    plans = {os.path.basename(f): read_plan(report, f) for f in fixtures}
    if mode == "--sensitivity":
        sensitivity(plans)
    else:
        print_expected(plans)
