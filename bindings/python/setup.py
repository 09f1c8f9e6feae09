"""Builds the extension korean_numeral._core from the library's own sources,
so that the module needs nothing built beforehand: `pip install
--no-build-isolation .` from this folder, with Debian's setuptools."""
import pathlib
import re

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

here = pathlib.Path(__file__).resolve().parent
root = here.parent.parent
src = root / "src"

# The library's version, from the one place it is set.
version = re.search(
    r"project\(korean_numeral\s+VERSION\s+([0-9.]+)",
    (root / "CMakeLists.txt").read_text(encoding="utf-8"),
).group(1)

# The library's sources, as src/CMakeLists.txt lists them, but its
# std::string results, which the module does not use: everything it links
# is then built without exceptions or RTTI.
listed = re.search(
    r"set\(library_sources\s+([^)]*)\)", (src / "CMakeLists.txt").read_text(encoding="utf-8")
).group(1)
library_sources = [name for name in listed.split() if not name.endswith("_string.cpp")]

core = Extension(
    "korean_numeral._core",
    sources=["korean_numeral/_core.cpp"] + [str(src / name) for name in library_sources],
    include_dirs=[str(root / "include"), str(src), str(src / "utf8")],
    define_macros=[("KOREAN_NUMERAL_VERSION", f'"{version}"')],
    language="c++",
    extra_compile_args=[
        "-std=c++20",
        "-O2",
        # Doubles round at every step, as the evaluator's value is defined.
        "-ffp-contract=off",
        "-fno-exceptions",
        "-fno-rtti",
        "-fvisibility=hidden",
        # Python's own flags ask for debugging information; a wheel needs none.
        "-g0",
        "-Wall",
        "-Wextra",
        "-Wpedantic",
        # What the module does not call is left out of it.
        "-ffunction-sections",
        "-fdata-sections",
    ],
    extra_link_args=["-Wl,--gc-sections"],
)



class build_library_ext(build_ext):
    """build_ext, compiled anew each time (a build left in build/ would
    otherwise be taken though a header of the library has changed since),
    and naming only this folder's sources as the package's: the library's
    lie outside it, where a source distribution cannot hold them."""

    def finalize_options(self):
        super().finalize_options()
        self.force = True

    def get_source_files(self):
        return [name for name in super().get_source_files() if not pathlib.Path(name).is_absolute()]


setup(
    version=version,
    packages=["korean_numeral"],
    include_package_data=False,
    package_data={"korean_numeral": ["py.typed", "*.pyi"]},
    ext_modules=[core],
    cmdclass={"build_ext": build_library_ext},
)
