# make run: install what is missing, build, start the game.
# make test: install what is missing, build, run every test.
PRESET ?= default
JOBS ?= $(shell nproc)
# Extra configure arguments, e.g. CMAKE_ARGS=-DCRANESIM_WERROR=ON (kept in the build's cache).
CMAKE_ARGS ?=

.PHONY: run test build configure deps bench sanitize clean

run: build
	./build/cranesim $(ARGS)

test: build
	ctest --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

configure: deps
	cmake --preset $(PRESET) $(CMAKE_ARGS) > /dev/null

deps:
	./scripts/install-deps

bench: build
	@for b in build/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	$(MAKE) test PRESET=asan

clean:
	rm -rf build
