#pragma once
#include "core/Sessao.h"
#include "fiscal/ibpt/LeitorIBPT.h"

#include <functional>

namespace qelt::registers {

using fiscal::TItemIBPT;
using fiscal::TLeitorIBPT;

// Replaces table IBPT with a read IBPTax file: the placeholder "00000000" and every item
// of an eight-character code, the first item of a code winning. One transaction: a
// failure leaves the previous table whole.
class TServicoIBPT {
public:
    explicit TServicoIBPT(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Rows written, the placeholder included; `progresso` gets the items done so far.
    // A file without items leaves the table alone and returns 0.
    int Importa(const TLeitorIBPT& leitor, const std::function<void(int feitos, int total)>& progresso = {});
    bool ExisteNcm(const QString& ncm);

private:
    core::TSessao sessao_;
};

} // namespace qelt::registers
