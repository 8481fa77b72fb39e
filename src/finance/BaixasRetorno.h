#pragma once
#include "core/Sessao.h"
#include "finance/Baixas.h"

#include <memory>

namespace qelt::finance {

// The settlements of one bank return file. The caller holds the file's transaction and
// keeps this object inside it: each statement is prepared once for the file, a title's
// reads are one, each key comes from its table's generator. Each Baixa writes what
// TServicoBaixas::Baixa writes for a receivable, and the receivable takes the session's
// user as the import's.
class TBaixasRetorno {
public:
    explicit TBaixasRetorno(core::TSessao sessao);
    ~TBaixasRetorno();
    TBaixasRetorno(const TBaixasRetorno&) = delete;
    TBaixasRetorno& operator=(const TBaixasRetorno&) = delete;

    TResultadoBaixa Baixa(const TBaixa& b);

private:
    struct TComandos;
    int NovoCodigo(const char* tabela, int& proximo);
    core::TSessao sessao_;
    std::unique_ptr<TComandos> c_;
    int recebimento_ = 0, caixa_ = 0; // next keys, 0 until drawn
};

} // namespace qelt::finance
