#include "subroutine.h"

void cmatmul(ComplexMatrix&, const ComplexMatrix&, const ComplexMatrix&, int16_t) {}
void cmatscale(ComplexMatrix&, const ComplexMatrix&, const ComplexVector&, int16_t) {}
void ceigen(std::vector<float>&, int16_t, int16_t, int16_t, std::vector<float>&, std::vector<float>&, int16_t,
            std::vector<float>&, int16_t& IER) {
    IER = 0;
}
void csolve(SystemMatrix&, int16_t, SystemMatrix&, int16_t, int16_t, SystemReals&, int16_t& IER) { IER = 0; }
