#include "sparam/calc/TouchstoneReader.h"

#include "core/RuntimeError.h"
#include "sparam/calc/TouchstoneText.h"

#include <new>

namespace quobix::sparam {

namespace {

// A file error with a text of its own; ends the load.
struct LoadError {
    std::string text;
};

std::string lineText(int line) { return " in line number: " + std::to_string(line) + "."; }

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

double unitFactor(const std::string& unit) {
    if (unit == "HZ") return 1e-6;
    if (unit == "KHZ") return 0.001;
    if (unit == "MHZ") return 1.0;
    if (unit == "GHZ") return 1000.0;
    return 0.0;
}

// Which block a data line belongs to. Both passes use this one rule, so the
// counting pass sizes exactly what the storing pass stores: the first data
// line is a network line (even at 0 Hz), later ones are network lines while
// their frequency rises, and the first one that does not rise starts the
// noise block, which runs to the end of the file.
struct BlockRule {
    int network = 0;
    int noise = 0;
    float lastF = 0.0f;

    bool isNetwork(float f) {
        const bool net = network == 0 || (noise == 0 && f > lastF);
        ++(net ? network : noise);
        lastF = f;
        return net;
    }
};

// The frequency of a data line in the file's unit, as the rule compares it.
float lineFrequency(std::string_view field) { return rt::CSng(LeadingNumber(field)); }

class Parser {
public:
    Parser(std::string_view text, int ports) : text_(text), ports_(ports) {}

    TouchstoneData run() {
        countLines();
        d_.NumPorts = ports_;
        d_.SFreqs.Resize(counts_.network);
        d_.NoiseFreqs.Resize(counts_.noise);
        d_.RawS.Resize(counts_.network, ports_);
        d_.RawNoise.NFmin.Resize(counts_.noise);
        d_.RawNoise.GammaOpt.Resize(counts_.noise);
        d_.RawNoise.Rn.Resize(counts_.noise);
        storeLines();
        if (rule_.network == 0) throw LoadError{" in S data section of SnP file."};
        d_.LastSIndex = rule_.network - 1;
        d_.LastNoiseIndex = rule_.noise - 1;
        d_.HasNoise = rule_.noise > 0;
        return std::move(d_);
    }

private:
    // Runs one line's work; a run-time failure names the line.
    template <class Work>
    void onLine(int line, Work&& work) {
        try {
            work();
        } catch (const RuntimeError& e) {
            throw RuntimeError(e.number, e.description + " (line number: " + std::to_string(line) + ")");
        }
    }

    void countLines() {
        LineCursor lines(text_);
        std::string_view line;
        std::string_view first;
        bool optionSeen = false;
        while (lines.Next(line)) {
            const int count = SplitFields(line, &first, 1);
            switch (ClassifyLine(&first, count)) {
            case LineKind::Skip: break;
            case LineKind::Option: optionSeen = true; break;
            case LineKind::Keyword:
                throw LoadError{lineText(lines.Number()) +
                                "  Touchstone 2.0 keyword files ([Version]) are not supported"};
            case LineKind::Data:
                onLine(lines.Number(), [&] { counts_.isNetwork(lineFrequency(first)); });
                break;
            }
        }
        if (!optionSeen) throw LoadError{": misssing header (#) line in SnP file."};
    }

    void storeLines() {
        LineCursor lines(text_);
        std::string_view line;
        std::string_view f[9];
        while (lines.Next(line)) {
            const int count = SplitFields(line, f, 9);
            const LineKind kind = ClassifyLine(f, count);
            if (kind == LineKind::Option) {
                optionLine(f, count, lines.Number());
            } else if (kind == LineKind::Data) {
                onLine(lines.Number(), [&] {
                    const int p = rule_.network;
                    const int q = rule_.noise;
                    if (rule_.isNetwork(lineFrequency(f[0])))
                        networkLine(f, count, p);
                    else
                        noiseLine(f, count, q);
                });
            }
        }
    }

    void optionLine(const std::string_view* f, int count, int line) {
        auto field = [&](int i) {
            if (i >= count)
                throw RuntimeError(rterr::SubscriptRange,
                                   "The option line needs six fields: # unit parameter format R impedance (line number: " +
                                       std::to_string(line) + ")");
            return f[i];
        };
        d_.FreqUnit = upper(field(1));
        factor_ = unitFactor(d_.FreqUnit);
        if (factor_ == 0.0) throw LoadError{lineText(line) + "  Check frequency units for proper format"};

        d_.ParamType = upper(field(2));
        const std::string& t = d_.ParamType;
        if (t == "G" || t == "H" || t == "Y" || t == "Z")
            throw LoadError{":  S-parameter format only - this is a " + t + "-parameter file type"};
        if (t == "RI" || t == "MA" || t == "DB")
            throw LoadError{lineText(line) + "   Missing parameter type (e.g., S, Y, Z, G, H)"};
        if (t != "S") throw LoadError{lineText(line) + "   Check for proper parameter type format"};

        d_.Format = upper(field(3));
        if (d_.Format == "RI")
            polar_ = false;
        else if (d_.Format == "MA" || d_.Format == "DB")
            polar_ = true;
        else
            throw LoadError{lineText(line) + "   Check for proper S-parameter MA/DB/RI complex number format."};

        const auto z = WholeNumber(field(5));
        if (!z) throw LoadError{lineText(line) + "  Check characteristic impedance for proper numeric format"};
        onLine(line, [&] { d_.RefImpedance = rt::CSng(*z); });
    }

    static void needFields(int count, int needed) {
        if (count < needed) throw RuntimeError(rterr::SubscriptRange, "Too few values");
    }

    void networkLine(const std::string_view* f, int count, int p) {
        needFields(count, 1 + 2 * ports_ * ports_);
        d_.SFreqs(p) = rt::CSng(LeadingNumber(f[0]) * factor_);
        auto pair = [&](int first) { return Complex{LeadingNumber(f[first]), LeadingNumber(f[first + 1])}; };
        if (ports_ == 1) {
            d_.RawS(p, 1, 1) = pair(1);
        } else {
            // File order S11, S21, S12, S22.
            d_.RawS(p, 1, 1) = pair(1);
            d_.RawS(p, 2, 1) = pair(3);
            d_.RawS(p, 1, 2) = pair(5);
            d_.RawS(p, 2, 2) = pair(7);
        }
    }

    void noiseLine(const std::string_view* f, int count, int p) {
        needFields(count, 5);
        d_.NoiseFreqs(p) = rt::CSng(LeadingNumber(f[0]) * factor_);
        d_.RawNoise.NFmin(p) = rt::CSng(LeadingNumber(f[1]));
        double angle = LeadingNumber(f[3]);
        if (angle < 0.0 && polar_) angle += 360.0;
        d_.RawNoise.GammaOpt(p) = Complex{LeadingNumber(f[2]), angle};
        d_.RawNoise.Rn(p) = rt::CSng(LeadingNumber(f[4]));
    }

    std::string_view text_;
    int ports_;
    TouchstoneData d_;
    BlockRule counts_;  // first pass
    BlockRule rule_;    // second pass
    double factor_ = 0.0;  // data lines before any option line get frequency 0
    bool polar_ = false;
};

}  // namespace

std::string TouchstoneError::BoxText() const {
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
    return digit - '0';
}

TouchstoneResult ParseTouchstone(std::string_view text, int numPorts) {
    TouchstoneResult result;
    try {
        if (numPorts != 1 && numPorts != 2) rterr::raise(rterr::InvalidCall);
        result.Data = Parser(text, numPorts).run();
    } catch (const LoadError& e) {
        result.Error = TouchstoneError{false, 0, e.text};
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
    if (ports == 0) return result;
    return ParseTouchstone(text, ports);
}

}  // namespace quobix::sparam
