# Picks the rows of the IERS EOP 14 C04 series that tests/precise/eopc04_rows.h holds: every 997th
# day from the first, the first days after the leap seconds of 1972-06-30 and 2016-12-31, and the
# last day; each as the test's row of year, month, day, x, y and UT1 - UTC, as the file has them.
#   awk -f tools/eopc04_rows.awk FILE
# with FILE /usr/lib/python3/dist-packages/astropy/utils/iers/data/eopc04_IAU2000.62-now.
$1 ~ /^[12][0-9][0-9][0-9]$/ && NF >= 7 {
  n++
  row = sprintf("    {%d, %d, %d, %s, %s, %s},", $1, $2, $3, $5, $6, $7)
  after_leap = $3 == 1 && (($1 == 1972 && $2 == 7) || ($1 == 2017 && $2 == 1))
  if (n % 997 == 1 || after_leap) print row
  last = row
}
END { if (n % 997 != 1) print last }
