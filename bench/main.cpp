// Prints the project's speed figures, each as a ratio to a baseline
// measured in the same run.
void benchEnginePass();

int main() {
    benchEnginePass();
    return 0;
}
