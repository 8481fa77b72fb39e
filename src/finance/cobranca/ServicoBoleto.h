#pragma once
#include "collection/BoletoTipos.h"
#include "core/Sessao.h"

#include <QDate>
#include <QString>
#include <functional>

namespace qelt::collection {
class TVizeBoleto;
class TVizeBoletoRetornoWS;
} // namespace qelt::collection

namespace qelt::finance::cobranca {

// The printout layout of a BOLETO_PARAMETROS.LAYOUT name (case ignored, blanks trimmed);
// raises for a text that names none of the eleven layouts.
collection::TVizeBolLayOut LayoutBoletoPorNome(const QString& nome);

// The lines of the registration reply file for one bank answer, without line ends.
QStringList LinhasRetornoRegistro(const collection::TVizeBoletoRetornoWS& r);

// Issuing boletos for invoice instalments: turns the company's boleto settings, the payer's
// register and the manager table into the boleto component's state and back. Registration,
// bar code, nosso número and the PDF are the component's. Errors are raised; the data
// module words and shows them.
class TServicoBoleto {
public:
    explicit TServicoBoleto(core::TSessao sessao);

    // The folder that holds Boleto/ and vize_logo.jpg; the program's folder until set.
    QString PastaPrograma;
    // The program's file name without extension, for "<name>_Boleto.ini".
    QString NomePrograma;
    // The key of a new BOLETO_GERENCIADOR row; the largest plus one until set.
    std::function<int()> NovoCodigoGerenciador;
    // The plain text of a secret the settings keep enciphered (the web-service client secret);
    // the stored value as it stands until set.
    std::function<QString(const QString&)> LeSegredo;

    void ZerarListaBoleto(collection::TVizeBoleto& boleto);
    void CarregarParametrosBoleto(collection::TVizeBoleto& boleto);
    // Adds one title and returns its bar code in CodBarras; false (nothing added) when the
    // payer does not exist. The four date texts are dd/mm/yyyy, empty for none.
    bool IncluiBoleto(collection::TVizeBoleto& boleto, int iCodCliente, const QDate& dtVencimento,
                      const QString& NumDocumento, double rValor, double rVlrJuros, double rVlrDesconto,
                      double rVlrAbatimento, double rPercMulta, const QString& dtJuros,
                      const QString& dtDesconto, const QString& dtAbatimento, const QString& dtProtesto,
                      const QString& sInstrucao01, const QString& sInstrucao02, const QDate& dtEmissao,
                      QString& CodBarras);
    // Sends the listed titles for registration and writes the replies to the reply file;
    // raises, saying why for each title, when one is not registered (its rejections and the
    // reason are in the file too). A title whose answer was lost is found by the bank's query.
    bool RegistraBoleto(collection::TVizeBoleto& boleto);
    // Writes the PDF of the listed titles (and prints them when asked); returns its path.
    QString GerarBoleto(collection::TVizeBoleto& boleto, bool bImprimir);
    // Records the first listed title in BOLETO_GERENCIADOR; returns the row's key.
    int GravarNoGerenciadorBoleto(collection::TVizeBoleto& boleto, const QString& sPath, int iCodCReceber,
                                  int iCodNFeFatura, const QString& CodigoBarras);

    QString PastaBoleto() const;
    QString ArquivoRetornoRegistro() const;
    QString ArquivoIni() const;

private:
    struct TParametros;
    TParametros LerParametros() const;

    core::TSessao sessao_;
};

} // namespace qelt::finance::cobranca
