#include "util/files/csv_file.h"

bool ICSVFile::ReadRecord(ICSVManager& record, const CsvDialect& dialect) {
    std::string line;
    if (!dialect.separators || !ReadString(line)) return false;
    record.Split(line, dialect);
    return true;
}

bool ICSVFile::WriteRecord(ICSVManager& record, const CsvDialect& dialect) {
    if (!dialect.separators) return false;
    record.SetDialect(dialect);
    const auto line = record.Join();
    if (line) WriteString(*line + '\n');
    return line.has_value();
}
