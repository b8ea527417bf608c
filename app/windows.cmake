# quorvel_windows and the quorvel executable
