# tests of quorvel_services
