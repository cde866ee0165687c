"""The app shell's content: its three movies, tap sounds and string bundle."""
