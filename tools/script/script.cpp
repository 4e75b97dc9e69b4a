/*
 * Turns a text file into a series of parsed lines for a callback. ForEachLine joins continued
 * lines, builds a Line from each result and checks after the callback that no option is left, so a
 * callback must ask for each option it accepts, even one it then ignores. Parsing helpers throw
 * without knowing their place in the file; ForEachLine adds it.
 */
#include "tools/script/script.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace tandor::script {

Line::Line(const std::string& text) {
    std::istringstream stream(text);
    // Quotes count only at the start of a word, so an option whose value has blanks is quoted as a
    // whole: "name=two words".
    for (std::string word; stream >> std::quoted(word) && !word.starts_with('#');) {
        // The first equals sign divides, so `a=b=c` sets `a` to `b=c`. When a name is repeated,
        // the last value wins.
        if (const size_t equals = word.find('='); equals != std::string::npos) {
            _options[word.substr(0, equals)] = word.substr(equals + 1);
        } else if (word != "|") {
            _words.push_back(word);
        }
    }
}

const std::string& Line::Word(size_t index) const {
    if (index >= _words.size()) throw std::runtime_error("the line is too short");
    return _words[index];
}

std::vector<std::string> Line::WordsFrom(size_t index) const {
    // Word does the range check, so the result has at least one word and an index just past the
    // end throws.
    return {&Word(index), _words.data() + _words.size()};
}

std::string Line::Text(const std::string& name, const std::string& fallback) {
    // Extraction removes the option, so asking for the same name twice gives the fallback the
    // second time.
    const auto option = _options.extract(name);
    return option ? option.mapped() : fallback;
}

float Line::Number(const std::string& name, float fallback) {
    const auto option = _options.extract(name);
    return option ? ToNumber(option.mapped()) : fallback;
}

void Line::RejectUnusedOptions() const {
    if (!_options.empty()) throw std::runtime_error("\"" + _options.begin()->first + "\" is no option of this line");
}

void ForEachLine(const std::string& path, const std::function<void(Line&)>& visit) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + ": cannot be read");

    int number = 0;
    std::string joined;
    for (std::string text; std::getline(file, text);) {
        ++number;
        joined += text;
        if (joined.ends_with('\\')) {
            // The blank keeps the words on both sides apart. The count goes on meanwhile, so an
            // error in a joined line names its last part.
            joined.back() = ' ';
            continue;
        }
        try {
            Line line(std::exchange(joined, {}));
            if (!line.IsEmpty()) visit(line);
            line.RejectUnusedOptions();
        } catch (const std::exception& error) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + error.what());
        }
    }
}

float ToNumber(const std::string& text) {
    float number = 0;
    // The whole text must be used up: `12px` fails, as do an empty text and a number too large for
    // a float.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw std::runtime_error("\"" + text + "\" is no number");
    }
    return number;
}

// Empty pieces in the middle are kept but a last one is not: with a comma, `a,,b` gives three
// pieces and `a,` gives one. An empty text gives none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

}  // namespace tandor::script
