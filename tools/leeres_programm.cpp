// A program that does nothing: linked with every object of one library, it
// shows that the library needs nothing from the libraries above it.
int main() { return 0; }
