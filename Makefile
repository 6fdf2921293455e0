# The two commands every new developer needs: `make play` and `make test`.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Warnings stop the build, as in CI (`make play WERROR=OFF` for a compiler newer than the one we check).
# Both `make play` and `make test` pass the same value, so that switching between them rebuilds nothing.
WERROR ?= ON

.PHONY: play test soak balance bench asan-test deps configure build game debug clean format install package

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZINTARA_WERROR=$(WERROR) $(CMAKE_FLAGS) > /dev/null

# Everything: the game, its icons and manual page, every test program and the benchmarks.
build: configure
	@cmake --build build -j $(JOBS)

# The game alone, all that `make play` needs.
game: configure
	@cmake --build build -j $(JOBS) --target zintara

play: game
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		./build/zintara $(ARGS); \
	else \
		echo "No display found: running the headless autoplay instead."; \
		./build/zintara --headless --autoplay --overs 20 $(ARGS); \
	fi

# Without a display the window tests run on a virtual one (Xvfb), as in CI.
test: build
	@cd build && if [ -z "$$DISPLAY" ] && command -v xvfb-run > /dev/null; then \
		xvfb-run -a -s "-screen 0 1024x1024x24" ctest --output-on-failure -j $(JOBS); \
	else \
		ctest --output-on-failure -j $(JOBS); \
	fi

# Installs the game, its data, launcher entry, icons and metainfo under PREFIX (default /usr/local).
PREFIX ?= /usr/local
install: build
	@cmake --install build --prefix "$(PREFIX)"

# A .deb of the game in build/, its dependencies found from the libraries it links.
package: build
	@cd build && cpack -G DEB

# Long runs outside CI: the built-in player over many seeds, every match rule checked after every
# frame (SEEDS=20 OVERS=1000 by default, seeds in parallel).
soak: build
	@SEEDS=$(or $(SEEDS),20) OVERS=$(or $(OVERS),1000) JOBS=$(JOBS) FLAGS="$(FLAGS)" bash scripts/soak.sh build/zintara

# The balance tables: the ideal player by difficulty row, runs a planned ball allows, the perfect-run
# window, and the built-in player's game length and sixes by skill (SEEDS=4 OVERS=300 by default).
balance: build
	@SEEDS=$(or $(SEEDS),4) OVERS=$(or $(OVERS),300) JOBS=$(or $(BALANCE_JOBS),4) bash scripts/balance.sh build

# Without a display the window benchmark runs on a virtual one (Xvfb), so that it shows its frames.
bench: build
	@if [ -z "$$DISPLAY" ] && command -v xvfb-run > /dev/null; then \
		xvfb-run -a -s "-screen 0 1024x1024x24" ./build/zintara_bench $(ARGS); \
	else \
		./build/zintara_bench $(ARGS); \
	fi

debug: deps
	@cmake -S . -B build-debug -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS) > /dev/null
	@cmake --build build-debug -j $(JOBS)

# The window tests run under the sanitizers too, on a virtual display as in `make test`.
asan-test: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZINTARA_SANITIZE=ON $(CMAKE_FLAGS) > /dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && if [ -z "$$DISPLAY" ] && command -v xvfb-run > /dev/null; then \
		xvfb-run -a -s "-screen 0 1024x1024x24" ctest --output-on-failure -j $(JOBS); \
	else \
		ctest --output-on-failure -j $(JOBS); \
	fi

format:
	@find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build build-debug build-asan
