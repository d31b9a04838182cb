// Reads back the PDF files that our print engine writes. Lengths are in mm from the top left corner.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct PdfRun {
    std::string text;  // a half-width blank ends a run
    double x;
    double y;      // of the baseline
    double size;   // in points
    double right;  // where the text ends
    bool isValue;  // set in the face of values, not that of the form's fixed text
    bool colored;
};

struct PdfRule {
    double left;
    double top;
    double width;
    double height;
};

struct PdfRing {
    double x;  // of the centre
    double y;
    double width;  // the two radii
    double height;

    // Whether the run's characters, from the top to the bottom of their size, lie inside the ring with this
    // much room to spare.
    bool Holds(const PdfRun& run, double room) const;
};

struct PdfPage {
    double width = 0;  // 0 when the bytes are no whole PDF
    double height = 0;
    std::vector<PdfRing> rings;
    std::vector<PdfRule> rules;
    std::vector<PdfRun> runs;

    // The first run with just this text, or null.
    const PdfRun* Find(std::string_view text) const;
    // The texts of all runs, or of the values, joined in the order in which they are drawn.
    std::string Text() const;
    std::string Values() const;
};

PdfPage ReadPdf(const std::string& bytes);
