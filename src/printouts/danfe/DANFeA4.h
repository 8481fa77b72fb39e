#pragma once
#include "printouts/danfe/ConteudoDANFE.h"
#include "printouts/danfe/SaidaImpressao.h"

#include <memory>

class QPainter;

namespace qelt::printouts::danfe {

class TPincelMM;

// The A4 portrait DANFE of the taxpayer manual: receipt stub, issuer and key block with
// the CODE-128C bar code, recipient, invoice, tax, carrier, items and additional data;
// items that do not fit go to continuation pages that repeat the issuer block.
class TDANFeA4 {
public:
    explicit TDANFeA4(TConteudoDANFE conteudo);
    int Paginas() const { return static_cast<int>(paginas_.size()); }
    void Desenhar(QPainter& p, double ppm, int pagina) const;
    std::unique_ptr<TImpressao> Impressao() const;

    // Lines a description takes in its column (the layout wraps by characters).
    static QStringList QuebrarDescricao(const QString& descricao);

private:
    struct Faixa {
        size_t Inicio = 0, Fim = 0; // items [Inicio, Fim)
    };
    double desenharCabecalho(TPincelMM& c, double y, int pagina) const;
    double desenharDestinatario(TPincelMM& c, double y) const;
    double desenharFatura(TPincelMM& c, double y) const;
    double desenharImposto(TPincelMM& c, double y) const;
    double desenharTransporte(TPincelMM& c, double y) const;
    double desenharItens(TPincelMM& c, double y, const Faixa& faixa, double limite) const;
    void desenharAdicionais(TPincelMM& c, double y) const;
    void desenharCanhoto(TPincelMM& c) const;
    void desenharMarcas(TPincelMM& c) const;
    double alturaFatura() const;
    double alturaItem(size_t i) const;

    TConteudoDANFE c_;
    std::vector<Faixa> paginas_;
};

} // namespace qelt::printouts::danfe
