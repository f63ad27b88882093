/* The yardstick for the game's start-up: a bare SDL window of the game's size that shows one cleared frame, with the
 * same renderer flags as the game. It prints the wall-clock time of that first picture and the peak memory, then
 * stays open for the given seconds (default 1) so that the picture can be seen from outside. Given "redraw" after the
 * seconds, it clears and shows a frame every 1/60 s meanwhile, which is what the driver costs a game that draws
 * nothing. */
#include <SDL.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static void PrintPeakMemory(void) {
    FILE* status = fopen("/proc/self/status", "re");
    char line[256];
    while (status && fgets(line, sizeof line, status))
        if (strncmp(line, "VmHWM:", 6) == 0)
            printf("peak memory:%s", line + 6);
    if (status)
        fclose(status);
}

int main(int argc, char** argv) {
    const double stay = argc > 1 ? atof(argv[1]) : 1;
    const int redraw = argc > 2 && strcmp(argv[2], "redraw") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : NULL;
    if (!renderer) {
        fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 40, 90, 160, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    printf("first picture at %lld.%06ld\n", (long long)now.tv_sec, now.tv_nsec / 1000);
    fflush(stdout);

    const Uint32 end = SDL_GetTicks() + (Uint32)(stay * 1000);
    SDL_Event event;
    while (SDL_GetTicks() < end) {
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT)
                goto done;
        if (redraw) {
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            SDL_Delay(16);
        } else {
            SDL_Delay(10);
        }
    }
done:
    PrintPeakMemory();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
