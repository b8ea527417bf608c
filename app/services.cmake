# quorvel_services: toolkit-free library of the app services
