# make run   - install what is missing, build, start the program
# make test  - the same set-up, then build and run every test headless
# make bench - build and run the benchmarks
# make tsan  - the tests of the threaded code (numerics, wizards, their windows) under ThreadSanitizer
# make package - build the Debian package emcalc_<version>_<arch>.deb into the build folder
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test bench sanitize tsan setup build clean install package

setup:
	@bash tools/setup.sh

build: setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/shell/emcalc

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

sanitize:
	$(MAKE) test BUILD=build-sanitize CMAKE_FLAGS="-DEMCALC_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug"

# Qt's own libraries are not instrumented: what they synchronise is named in the suppressions.
TSAN_TESTS = tests/numerics/define_test tests/numerics/submodule_test tests/numerics/gjinvert_test tests/numerics/threadpool_test \
  tests/wizards/reducecg_test tests/wizards/pcb_test tests/wizards/wirelines_test tests/wizards/ribboncl_test tests/wizards/wizardtable_test tests/wizards/plane_test \
  tests/wizards/windows/pcb_windows_test tests/wizards/windows/ribbon_windows_test tests/wizards/windows/plane_windows_test \
  tests/wizards/windows/Form1_chang_test tests/wizards/windows/handover_test \
  tests/wizards/windows/result_export_test tests/wizards/windows/calculation_run_test \
  tests/lineanalysis/windows/bandwindow_test
# Tests that fork a child which starts threads (a wizard run, a file dialog): ThreadSanitizer cannot follow threads started
# after a fork of a process that has threads, so those cases run in the other passes only.
TSAN_SKIP = Handover.AWizardWriteFailingPartWayShowsTheBoxAndLeavesThePairAlone:ResultExport.AFolderThatMayNotBeWrittenIsReportedAndNothingIsLeft
tsan: setup
	cmake -S . -B build-tsan -DEMCALC_TSAN=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-tsan -j $(JOBS) --target $(notdir $(TSAN_TESTS))
	@for t in $(TSAN_TESTS); do echo "== $$t"; \
	  (cd build-tsan && QT_QPA_PLATFORM=offscreen \
	   TSAN_OPTIONS="halt_on_error=1 exitcode=66 suppressions=$(CURDIR)/tools/tsan.supp" ./$$t --gtest_brief=1 --gtest_filter=-$(TSAN_SKIP)) || exit 1; \
	done

bench:
	$(MAKE) build BUILD=build-bench CMAKE_FLAGS="-DEMCALC_BENCH=ON -DCMAKE_BUILD_TYPE=Release"
	@for b in build-bench/bench/bench_*; do if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; done

install: build
	cmake --install $(BUILD)

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf build build-sanitize build-bench build-tsan
