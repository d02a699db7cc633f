"""Runs the draveth-train program, given as the first argument, on a display, as a user would, and the maintainers'
tools beside it."""
import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "bench/pages"))
from rendering import Page

PROGRAM = sys.argv.pop(1)


def link_target(link):
    """Where a descriptor link points, or None when the program closed it while the folder was being listed."""
    try:
        return os.readlink(link)
    except OSError:
        return None


class TrainerTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.patterns = self.folder / "patterns"
        self.page = self.folder / "page.png"
        Page("A page to teach from.").save(self.page)

    def editor(self, holding=True, **options):
        """The pattern editor, once its window is up and, if `holding`, it holds the patterns file; it waits for the
        user."""
        process = subprocess.Popen([PROGRAM, "--user-patterns", self.patterns, "--edit"], stdout=subprocess.DEVNULL,
                                   **{"stderr": subprocess.DEVNULL, **options})
        self.addCleanup(lambda: (process.kill(), process.wait()))
        descriptors = Path(f"/proc/{process.pid}/fd")
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            opened = list(filter(None, map(link_target, descriptors.iterdir())))
            if any(name.startswith("socket:") for name in opened) and (str(self.patterns) in opened or not holding):
                return process
            time.sleep(0.05)
        self.fail("the editor did not open its window" + " and its file" * holding)

    def test_a_closed_error_stream_is_not_given_to_the_display(self):
        process = self.editor(holding=False, preexec_fn=lambda: os.close(2), stderr=None)
        self.assertEqual(os.readlink(f"/proc/{process.pid}/fd/2"), "/dev/null")

    def test_a_second_trainer_is_told_that_the_file_is_in_use(self):
        self.editor()
        # Every page would be refused alike, so it is said once and the rest are left.
        result = subprocess.run([PROGRAM, "--user-patterns", self.patterns, self.page, self.page], capture_output=True,
                                text=True, timeout=60)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, rf'draveth-train: .*"{self.patterns}" is in use by another trainer')
        self.assertEqual(result.stderr.count("is in use"), 1, result.stderr)


    def run_trainer(self, *arguments, before=()):
        return subprocess.run([*before, PROGRAM, *map(str, arguments)], capture_output=True, text=True, timeout=60)

    def test_a_patterns_file_that_cannot_be_opened_is_named_with_the_reason(self):
        loop, long = self.folder / "loop", self.folder / ("n" * 300)
        loop.symlink_to("loop")
        for arguments, reason in [([loop, self.page], "Too many levels of symbolic links"),
                                  ([loop, "--edit"], "Too many levels of symbolic links"),
                                  ([long, self.page], "File name too long")]:
            with self.subTest(arguments[1:], reason=reason):
                result = self.run_trainer("--user-patterns", *arguments)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf'\Adraveth-train: Cannot \w+ "{arguments[0]}": {reason}\.\n\Z')

    def test_a_patterns_file_that_cannot_be_made_is_named_with_the_reason(self):
        sealed = self.folder / "sealed"
        sealed.mkdir()
        if os.geteuid() == 0:
            # A folder's mode does not stop root, but a file system mounted read-only does.
            if subprocess.run(["unshare", "--mount", "true"], capture_output=True).returncode != 0:
                self.skipTest("no mount namespace to make a read-only file system in")
            before = ["unshare", "--mount", "sh", "-c", 'mount -t tmpfs -o ro tmpfs "$0" && exec "$@"', sealed]
            reason = "Read-only file system"
        else:
            sealed.chmod(0o555)
            self.addCleanup(sealed.chmod, 0o755)
            before, reason = [], "Permission denied"
        result = self.run_trainer("--user-patterns", sealed / "patterns", self.page, before=before)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, rf'draveth-train: Cannot create "{sealed / "patterns"}": {reason}\.\n\Z')

    def test_the_tools_name_what_they_cannot_open_or_make_and_give_2_for_a_usage_error(self):
        tools = Path(PROGRAM).parent
        loop = self.folder / "loop"
        loop.symlink_to("loop")
        made = subprocess.run([tools / "draveth-patterns", "--manifest", Path(__file__).parents[2] / "data/training",
                               "-o", loop], capture_output=True, text=True, timeout=60)
        self.assertEqual(made.returncode, 1)
        self.assertRegex(made.stderr, rf'\Adraveth-patterns: Cannot create the folder "{loop}": Too many levels')
        missing = self.folder / "missing"
        for arguments, reason in [(["draveth-words", "English", missing, "--list", loop], "Too many levels of symbolic"),
                                  (["draveth-words", "English", missing, "--scowl", missing], "No such file"),
                                  (["draveth-trigrams", missing], "No such file")]:
            with self.subTest(arguments):
                result = subprocess.run([tools / arguments[0], *arguments[1:]], capture_output=True, text=True)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf'\A{arguments[0]}: Cannot open "{arguments[-1]}": {reason}')
        for tool in "draveth-patterns", "draveth-words", "draveth-trigrams":
            with self.subTest(tool):
                self.assertEqual(subprocess.run([tools / tool, "--no-such-option"], capture_output=True).returncode, 2)

    def test_draveth_words_keeps_the_old_dictionary_rather_than_write_an_empty_one_or_over_its_list(self):
        tool = Path(PROGRAM).parent / "draveth-words"
        words, dictionary = self.folder / "words.txt", self.folder / "out.words"
        words.write_text("hello\nworld\n")
        self.assertEqual(subprocess.run([tool, "English", dictionary, "--list", words]).returncode, 0)
        good = dictionary.read_bytes()
        scowl = self.folder / "scowl"
        scowl.mkdir()
        (self.folder / "other.aff").write_text("SET UTF-8\n")
        (self.folder / "other.dic").write_text("1\nмир\n")
        (self.folder / "link.txt").symlink_to(words)
        os.link(words, self.folder / "hard.txt")
        for options, status, message in [
                ([], 2, r"No word list is named"),
                (["--scowl", scowl], 1, rf'"{scowl}" gives no word'),
                (["--hunspell", self.folder / "other.dic"], 1, r'other\.dic" gives no word'),
                (["--list", words, "--scowl", scowl], 1, rf'"{scowl}" gives no word')]:
            with self.subTest(options):
                result = subprocess.run([tool, "English", dictionary, *options], capture_output=True, text=True)
                self.assertEqual(result.returncode, status)
                self.assertRegex(result.stderr, message)
                self.assertEqual(dictionary.read_bytes(), good)
        # The list named as the output, by its name, a link to it or another link of its inode.
        for output in words, self.folder / "link.txt", self.folder / "hard.txt":
            with self.subTest(output):
                result = subprocess.run([tool, "English", output, "--list", words], capture_output=True, text=True)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf'Cannot write "{output}": it is the file "{words}" that the')
                self.assertEqual(words.read_text(), "hello\nworld\n")
        result = subprocess.run([tool, "English", self.folder / "other.aff", "--hunspell", self.folder / "other.dic"],
                                capture_output=True, text=True)
        self.assertEqual((result.returncode, (self.folder / "other.aff").read_text()), (1, "SET UTF-8\n"))


unittest.main()
