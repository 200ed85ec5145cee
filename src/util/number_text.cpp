/*
 * Turns numbers into text and fields of text into numbers, both in single precision. numberText
 * chooses between a plain integer form and a %.7G form; readNumber copies the characters it
 * accepts into a string of its own and has strtof convert that copy, so forms such as hex or "inf"
 * never reach it.
 */
#include "util/number_text.h"
#include "util/whole_numbers.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace jk {

namespace {

bool isDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string numberText(double value) {
  const float v = static_cast<float>(value);
  std::string text = v < 0 ? "-" : " ";
  const double magnitude = std::fabs(static_cast<double>(v));
  // The bound also keeps infinity, which wholeBelow returns unchanged, out of the integer cast;
  // 1e7 itself goes on and gives " 1E+07".
  if (magnitude == wholeBelow(magnitude) && magnitude < 1e7) {
    return text + std::to_string(static_cast<long long>(magnitude));
  }
  // Up to seven significant digits, as single precision holds them.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", magnitude);
  std::string digits = buffer;
  const auto exponent = digits.find('E');
  std::string mantissa = digits.substr(0, exponent);
  if (mantissa.find('.') != std::string::npos) {
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
  }
  // No zero stands before the point: 0.5 ends as " .5".
  if (mantissa.rfind("0.", 0) == 0) mantissa.erase(0, 1);
  text += mantissa;
  if (exponent != std::string::npos) text += digits.substr(exponent);
  return text;
}

float readNumber(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  std::string number;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) number += field[i++];
  bool digits = false;
  bool point = false;
  while (i < field.size() && (isDigit(field[i]) || (field[i] == '.' && !point))) {
    if (field[i] == '.') {
      point = true;
    } else {
      digits = true;
    }
    number += field[i++];
  }
  if (!digits) return 0.0f;
  if (i < field.size() && std::string_view("EeDd").find(field[i]) != std::string_view::npos) {
    std::size_t j = i + 1;
    // strtof knows no D, so each exponent letter becomes e: "1D3" reads as 1000.
    std::string exponent = "e";
    if (j < field.size() && (field[j] == '+' || field[j] == '-')) exponent += field[j++];
    const std::size_t firstDigit = j;
    while (j < field.size() && isDigit(field[j])) exponent += field[j++];
    // An exponent letter without digits is dropped: "5E+" reads as 5.
    if (j > firstDigit) number += exponent;
  }
  return std::strtof(number.c_str(), nullptr);
}

double wholeNumber(double value) {
  return nearestWhole(value);
}

}  // namespace jk
