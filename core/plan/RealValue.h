// A value of the 6-byte real that holds every computed amount, rate and Retention Value of the
// system, as the plan and the routines keep it: all that a holder of one needs. Storing into
// it, and the arithmetic around it, is plan/Real.h, which every computation includes; the
// plan and the screens need only this.
#pragma once

namespace korvela {

class Real {
  public:
    Real() = default;
    // Implicit both ways on purpose: formulas read like the system's own, computed in
    // extended precision, and every assignment to a Real rounds (defined in plan/Real.h).
    inline Real(long double x);                       // NOLINT(google-explicit-constructor)
    operator long double() const { return m_value; }  // NOLINT(google-explicit-constructor)

    long double value() const { return m_value; }
    double stored() const { return m_value; }  // the same value, as it is kept

  private:
    // The stored value, exact as a double: every value of the format is one, and reading and
    // writing eight bytes is cheaper on the x87 than ten.
    double m_value = 0.0;
};

}  // namespace korvela
