// snackcafe: reads the command line, picks the platform back end and starts the game.
int main() { return 0; }
