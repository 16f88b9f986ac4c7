/*
 * Runs the Touchstone parse end to end and turns its outcome into a data set or an error with box
 * text. Parser::run rejects UTF-16 text and text with no option line. It then drives the chunked
 * scan, a single-thread join that sizes the arrays, and the storing pass, all on the same threads.
 * Afterwards it ranks the failures: sizing first, then the scan's failure (replaced by any earlier
 * store failure), then missing option or data lines. ReadTouchstone takes the port count from the
 * file name and hands the text to ParseTouchstone, which reports runtime and allocation exceptions
 * as unexpected errors.
 */
#include "sparam/calc/TouchstoneReader.h"

#include "core/RuntimeError.h"
#include "sparam/calc/ParallelChunks.h"
#include "sparam/calc/TouchstoneParser.h"
#include "sparam/calc/TouchstoneText.h"

#include <new>

namespace quobix::sparam {

namespace touchstone {

TouchstoneResult Parser::run() {
    TouchstoneResult result;
    if (IsUtf16(text_)) {
        result.Error =
            TouchstoneError{false, 0, ": the file is UTF-16 text. Save it as ASCII or UTF-8 text and load it again."};
        return result;
    }
    if (!HasOptionLine(text_)) {
        result.Error = TouchstoneError{false, 0, ": misssing header (#) line in SnP file."};
        return result;
    }
    // Both passes run on the same threads; between them, one thread joins
    // the scans and sizes the arrays.
    enum class Second { Check, Store, Nothing } second = Second::Nothing;
    std::optional<LineFailure> failure;
    RunChunks(
        static_cast<int>(chunks_.size()), threads_, [&](int i) { guarded(chunk(i).failure, [&] { scan(chunk(i)); }); },
        [&]() noexcept {
            // The join runs in a noexcept callback, so every exception is caught here and kept in
            // sizing_ instead of leaving the thread.
            try {
                failure = merge();
                // A checking run rereads the lines before the scan's failure without storing, so a
                // value fault on an earlier line can still be found.
                if (failure) {
                    // Only a failure of reading a number, of one beyond
                    // single precision, or a falling frequency can come
                    // before it.
                    second = Second::Check;
                } else if (final_ && network_ > 0) {
                    allocate();
                    second = Second::Store;
                }
            } catch (const RuntimeError& e) {
                second = Second::Nothing;
                sizing_ = TouchstoneError{true, e.number, e.description};
            } catch (...) {
                second = Second::Nothing;
                sizing_ = TouchstoneError{true, 7, "Out of memory"};
            }
        },
        [&](int i) {
            // With Nothing, the second pass does no work: sizing failed, or there is no data or no
            // option line.
            if (second != Second::Nothing)
                guarded(chunk(i).storeFailure, [&] { store(chunk(i), second == Second::Store); });
        });
    if (sizing_) {
        result.Error = *sizing_;
        return result;
    }
    // Falls and repeats across chunk cuts are settled only here, after every chunk has been
    // stored, and before any store failure is looked up.
    joinCuts(second == Second::Store);
    if (failure) {
        // Store failures come from lines before the scan's failure, since each chunk's storing
        // stops at its stopLine, so such a failure is the file's first.
        if (std::optional<LineFailure> earlier = firstStoreFailure()) failure = earlier;
        result.Error = failure->error();
        return result;
    }
    if (!final_) {  // the scan agrees with HasOptionLine; kept as a guard
        result.Error = TouchstoneError{false, 0, ": misssing header (#) line in SnP file."};
        return result;
    }
    if (network_ == 0) {
        result.Error = TouchstoneError{false, 0, " in S data section of SnP file."};
        return result;
    }
    // A store failure here can be a fall across a cut, recorded by joinCuts.
    if (std::optional<LineFailure> f = firstStoreFailure()) {
        result.Error = f->error();
        return result;
    }
    finish();
    result.Data = std::move(d_);
    return result;
}

}  // namespace touchstone

using touchstone::Parser;

std::string TouchstoneError::BoxText() const {
    // For example, Number 7 with "Out of memory" gives "File Load Error SP25 - 7  Out of memory".
    if (Unexpected) return "File Load Error SP25 - " + std::to_string(Number) + "  " + Text;
    return "File load error" + Text;
}

std::string TouchstoneError::BoxTitle() const { return Unexpected ? std::string() : "SnP File Error"; }

platform::MsgIcon TouchstoneError::BoxIcon() const {
    return Unexpected ? platform::MsgIcon::None : platform::MsgIcon::Exclamation;
}

std::size_t TouchstoneData::Bytes() const {
    return SFreqs.Bytes() + NoiseFreqs.Bytes() + RawS.Bytes() + RawNoise.NFmin.Bytes() +
           RawNoise.GammaOpt.Bytes() + RawNoise.Rn.Bytes();
}

int SnpPortCount(std::string_view title, TouchstoneError& error) {
    const std::string limited = ": SnP files currently limited to 1-port and 2-port devices ";
    error = TouchstoneError{};
    // For "data.s2p" the second-to-last character is '2'; a title shorter than two characters
    // gives '\0' and fails the digit check.
    const char digit = title.size() >= 2 ? title[title.size() - 2] : '\0';
    if (digit < '0' || digit > '9') {
        error.Text = ": file extension does not conform to SnP convention";
        return 0;
    }
    if (WholeNumber(title.substr(title.size() - 2))) {
        error.Text = limited;
        return 0;
    }
    if (digit != '1' && digit != '2') {
        error.Text = limited;
        return 0;
    }
    // For example, '2' - '0' gives 2 ports.
    return digit - '0';
}

TouchstoneResult ParseTouchstone(std::string_view text, int numPorts, const ParseOptions& options) {
    TouchstoneResult result;
    try {
        // An InvalidCall raised here is caught below and reported as an unexpected error.
        if (numPorts != 1 && numPorts != 2) rterr::raise(rterr::InvalidCall);
        result = Parser(text, numPorts, options).run();
    } catch (const RuntimeError& e) {
        result.Error = TouchstoneError{true, e.number, e.description};
    } catch (const std::bad_alloc&) {
        result.Error = TouchstoneError{true, 7, "Out of memory"};
    }
    return result;
}

TouchstoneResult ReadTouchstone(std::string_view fileTitle, std::string_view text) {
    TouchstoneResult result;
    const int ports = SnpPortCount(fileTitle, result.Error);
    // A count of 0 leaves the name error that SnpPortCount wrote into result.Error.
    if (ports == 0) return result;
    return ParseTouchstone(text, ports);
}

}  // namespace quobix::sparam
