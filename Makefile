# Quick start: `make run` builds and starts J&K Calendar; `make test` builds and runs every test.
BUILD ?= build
SAN_BUILD ?= build-sanitize
WEB_BUILD ?= build-web
# The sanitizer build uses the other compiler, so that CI builds and tests with both.
SAN_CXX ?= clang++
JOBS ?= $(shell nproc)
PORT ?= 8080

FUZZ_SECONDS ?= 600

.PHONY: run test check sanitize fuzz bench sheets deb setup configure build clean web serve

setup:
	@./scripts/setup.sh

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Only the program and what it links: no test, benchmark or tool.
run: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) --target jkcal -j $(JOBS)
	./$(BUILD)/jkcal $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The inner loop: the tests labelled fast (unit tests and headless runs in virtual time), some
# 20 s on 15 cores. `make test` runs them all.
check: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L fast

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: setup
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=$(SAN_CXX) -DCMAKE_BUILD_TYPE=Debug \
	  -DJKCAL_SANITIZE=ON -DJKCAL_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# Every fuzz target side by side for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=3600).
fuzz: build
	./scripts/fuzz.sh run $(BUILD)/fuzz $(FUZZ_SECONDS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# Contact sheets of the pictures (alone, and under the month page), of the month titles in
# every language and of the font's 256 characters.
sheets: build
	mkdir -p out
	./$(BUILD)/design_sheet out/designs.png
	./$(BUILD)/design_sheet --pages out/design-pages.png
	./$(BUILD)/design_sheet --titles out/titles.png
	/usr/bin/python3 tools/font_sheet.py out/font.png
	@echo "wrote out/designs.png, out/design-pages.png, out/titles.png and out/font.png"

# A Debian package of the program: $(BUILD)/jkcal_*.deb.
deb: build
	@./scripts/setup.sh deb
	cd $(BUILD) && cpack -G DEB

# The web page: a static site in $(WEB_BUILD)/site (index.html at its root), and a quick look at
# it on http://127.0.0.1:$(PORT)/.
web: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) --target make_icons -j $(JOBS)
	JOBS=$(JOBS) MAKE_ICONS=$(BUILD)/make_icons ./scripts/build_web.sh $(WEB_BUILD)

serve: web
	/usr/bin/python3 scripts/serve_site.py $(WEB_BUILD)/site $(PORT)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(WEB_BUILD)
