# window tests of quorvel_windows
