#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tandor::script {

/// One line of a score or a storyboard: words, and options written as name=value.
class Line {
public:
    explicit Line(const std::string& text);

    bool IsEmpty() const { return _words.empty() && _options.empty(); }

    /// These throw when the line is too short.
    const std::string& Word(size_t index) const;
    std::vector<std::string> WordsFrom(size_t index) const;

    /// These take the option off the line, so that what is left over can be reported as misspelt.
    std::string Text(const std::string& name, const std::string& fallback);
    float Number(const std::string& name, float fallback);
    void RejectUnusedOptions() const;

private:
    std::vector<std::string> _words;
    std::map<std::string, std::string> _options;
};

/// Visits the lines of a file, and adds the file and the line number to any error.
///
/// A word that starts with # begins a comment, a lone | is only there for the eye, double quotes keep blanks in a word,
/// and a backslash at the end joins the next line to this one.
void ForEachLine(const std::string& path, const std::function<void(Line&)>& visit);

float ToNumber(const std::string& text);
std::vector<std::string> Split(const std::string& text, char separator);

}  // namespace tandor::script
