// A text file of delimited records, one to a line.
#pragma once

#include "util/files/text_file.h"
#include "util/text/csv_record.h"

class ICSVFile : public ITextFile {
public:
    explicit ICSVFile(const CsvDialect& dialect) : dialect_(dialect) {}

    // False at the end of the file, and for a dialect without separators.
    bool ReadRecord(ICSVManager& record, const CsvDialect& dialect);
    bool ReadRecord(ICSVManager& record) { return ReadRecord(record, dialect_); }

    // The record takes the dialect. False when that has no separator to join with.
    bool WriteRecord(ICSVManager& record, const CsvDialect& dialect);
    bool WriteRecord(ICSVManager& record) { return WriteRecord(record, dialect_); }

private:
    CsvDialect dialect_;
};
