#pragma once
#include "core/Sessao.h"
#include "pos/fechamento/ServicoFechaVenda.h"

#include <QString>

namespace qelt::pos {

// The payer handed to the gateway charge.
struct TPagadorPix {
    QString Email, Nome, SobreNome, Doc;
};

// What the PIX step of a concluded sale has to show, decided from its PIX lines, their
// forms and the company's PIX settings.
struct TPassoPix {
    enum TCaminho { Nenhum, Gateway, Estatico };
    TCaminho Caminho = Nenhum;
    // Gateway: every PIX line of the sale together, the charge's description and payer.
    double ValorTotal = 0;
    QString Descricao;
    TPagadorPix Pagador;
    // Static QR code: the first PIX line's amount and form's key.
    double ValorLinha = 0;
    QString ChaveArmazenada; // bChave
    int TipoChave = -1;      // bTipo
    QString ChavePSP;        // the key given to the QR code; empty when the type is unknown
    bool TemChavePSP = false;
    QString Adicional; // bAdicional
};

// The PIX step of the closing: which way collects the sale's PIX money, and the mark that
// keeps a collected line's value when the sale is paid again later.
class TServicoPixFechamento {
public:
    explicit TServicoPixFechamento(core::TSessao sessao);

    // pixJaFeito: an earlier gateway charge of this screen was approved.
    // A gateway PIX line while the company's gateway settings are off, another PIX line while
    // the static QR code is off or its form has no usable key, raise EFechamentoVenda naming
    // the setting, so the sale is never finished as paid with nothing to scan.
    TPassoPix Prepara(int venda, bool pixJaFeito) const;
    // The sale's PIX lines were collected: a new payment attempt keeps their values.
    void MarcaPixRecebido(int venda);
    // The placeholder payer address of the gateway charge (Instalacao.ini [PIX] EmailPagador).
    static QString EmailPadrao();

    // True when the text, without its punctuation, is a valid CPF or CNPJ.
    static bool ValidaDocumento(const QString& texto);
    // The key the QR code gets for a form's stored key and its type (0 CPF, 1 CNPJ,
    // 2 telephone, 3 e-mail, 4 random); false for another type.
    static bool ChavePorTipo(const QString& chave, int tipo, QString& resultado);

private:
    core::TSessao sessao_;
};

// The step's refusal text when a PIX dialog was left without confirmation.
inline const char* const MsgPixCancelado = "PAGAMENTO PIX CANCELADO, VERIFIQUE E TENTE NOVAMENTE!";

} // namespace qelt::pos
