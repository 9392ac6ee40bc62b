// A number as a printed table shows it: rounded to a number of decimals the
// way "%.*f" rounds it (the exact binary value, ties to even digits as the C
// library prints them). A chart that sits beside a table draws the figure the
// table prints, so a stand looks the same whether it was just computed or
// read back from a session, which keeps only the printed figures.
#pragma once

namespace arbex {

// The value of printfString("%.*f", decimals, value); infinities and NaN
// are returned as they are.
double printedValue(double value, int decimals);

}  // namespace arbex
