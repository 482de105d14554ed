# Sourced by the benchmark scripts: the medians of a file of measurements,
# one round a line, one figure a column.

# The median of the first column of standard input.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# The medians of columns 1 and 2 of FILE, on one line.
column_medians() {
  paste <(cut -d' ' -f1 "$1" | median) <(cut -d' ' -f2 "$1" | median)
}
