// Shared helpers for the form tests.
