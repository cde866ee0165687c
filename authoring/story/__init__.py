"""Authoring of the bundled story: movies, data files, narration and noises."""
