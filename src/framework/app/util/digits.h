#pragma once

#include <string>

// The plain steps that the texts of numbers are made of.
namespace plummet {

// Rounded to exactly that many decimals: 1234.500.
std::string FixedDigits(double value, int decimals);
// The same without trailing zeros: 1234.5.
std::string TrimmedDigits(double value, int decimals);
// With thousands separators: 1,234.5.
std::string GroupedDigits(std::string number);

}  // namespace plummet
