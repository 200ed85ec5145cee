#pragma once
#include <string>
#include <string_view>

namespace jk {

// A print job as the page prints it: the raw printer bytes laid out on sheets as a line printer
// prints them (as the PDF printer does), the characters in Unicode, with the paper's size and the
// type's place on it in points. Returned as JSON for the page's script:
// each sheet's 66 lines (blank ones included):
// {"paper":[w,h],"left":x,"top":y,"pitch":p,"lineHeight":l,"pages":[["line",...],...]}
std::string printPageJson(std::string_view jobBytes);

}  // namespace jk
