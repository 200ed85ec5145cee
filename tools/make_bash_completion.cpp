// Writes the bash completion: the command line's tables as bash functions, then the script
// that reads them. Usage: make_bash_completion SCRIPT OUTPUT
#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/bash_completion.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_bash_completion SCRIPT OUTPUT\n";
    return 2;
  }
  std::ifstream script(argv[1]);
  std::stringstream body;
  body << script.rdbuf();
  if (!script) {
    std::cerr << "make_bash_completion: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << "# bash completion for jkcal\n\n" << jk::bashCompletionTables() << body.str();
  out.close();
  if (!out) {
    std::cerr << "make_bash_completion: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
