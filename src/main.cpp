/*
 * Passes the command-line arguments, without the program's name, to runJkcal.
 */
#include <string>
#include <vector>

#include "hosts/app.h"

int main(int argc, char** argv) {
  return jk::runJkcal(std::vector<std::string>(argv + 1, argv + argc));
}
