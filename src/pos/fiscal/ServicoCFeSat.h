#pragma once
#include "core/Sessao.h"
#include "pos/fechamento/ServicoFechaVenda.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace qelt::fiscal::sat {
class TVizeSAT;
}

namespace qelt::pos {

// A CF-e refused or failed on its way to the device; nothing was recorded.
class ECFeSat : public EFechamentoVenda {
public:
    using EFechamentoVenda::EFechamentoVenda;
};

// The device accepted and the sale is recorded and finished, but its extract did not print.
class EExtratoCFeSat : public Exception {
public:
    using Exception::Exception;
};

// What the SAT issue of a sale is handed by the closing screen.
struct TEmissaoCFeSat {
    int Venda = 0;
    int IdCaixa = 0;                        // the operator's open till account: the CF-e's till number
    QString TipoAplicativo;                 // "S" the CF-e before the debt-confession printouts, "M" after
    std::function<void()> GravaNFCe;        // rewrites the sale's NFCE rows; may be empty
    std::function<void()> ImprimeConfissao; // the debt-confession printouts; may be empty
    std::function<void()> Progresso;        // lets the screen show its bar; may be empty
    // A warning after the CF-e is recorded (a copy on disk that failed); may be empty.
    std::function<void(const QString&)> Aviso;
};

// The CF-e SAT issue of a sale: the CF-e built from the sale's NFCE rows and payment
// lines, sent to the device, and the accepted CF-e recorded in the sale's NFCE row, with
// the sale finished, before its extract prints.
class TServicoCFeSat {
public:
    // lote: the till batch drawn at the opening, written on the finished sale.
    TServicoCFeSat(core::TSessao sessao, int lote);

    // Fills the component's CF-e from the sale; raises ECFeSat with the item's message for
    // a bad code, and with the product message when the sale's NFCE row has no items.
    void PreencheCFeSAT(fiscal::sat::TVizeSAT& sat, int venda, int idCaixa) const;
    // Sends the component's CF-e; a failure of the call raises ECFeSat with its text and
    // the device's answer codes.
    static void EnviaCFeSAT(fiscal::sat::TVizeSAT& sat);
    // The whole issue on an already configured component. An accepted CF-e is recorded and
    // the sale finished first; an extract that does not print then raises EExtratoCFeSat.
    void EmiteCFeSAT(fiscal::sat::TVizeSAT& sat, const TEmissaoCFeSat& e);
    // Records the accepted CF-e in the sale's NFCE row (situation "T") and finishes the sale.
    void GravaCFeSAT(int venda, const QString& protocolo, const QString& chave, const QString& xml,
                     const QDateTime& emissao, int nCFe, int nserieSAT);

private:
    void sequenciaSat(fiscal::sat::TVizeSAT& sat, const TEmissaoCFeSat& e);
    void gravaEmitido(fiscal::sat::TVizeSAT& sat, const TEmissaoCFeSat& e);
    core::TSessao sessao_;
    int lote_;
};

} // namespace qelt::pos
