#pragma once
#include "collection/BancoClass.h"
#include "collection/LayoutCNAB.h"

#include <QStringList>

// What Banco ABC Brasil shares with the banks on the same collection platform (Industrial do
// Brasil, Original, Daycoval, Fibra): check digit, bar code and printed fields; the CNAB 400
// header, type 1 detail, type 5 guarantor, type 2 message and type 4 NF-e records, and the
// return detail.
namespace qelt::collection {

class TRegistroCNAB;

// Modulo 10 of agency, carteira and number; the bar code's agency, carteira, operation and number.
class TVizeBancoPlataformaABC : public TVizeBancoClass {
public:
    // `especieOutros`: the especie a return's code 99 reads as.
    TVizeBancoPlataformaABC(TVizeBanco* AOwner, QStringView pasta, QStringView especieOutros = u"OUT");

    QString ComporBaseNossoNumero(TVizeTitulo* ATitulo) override;
    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;

    // The carteira's code in the bar code.
    virtual QString CodigoCarteiraBanco(TVizeTitulo* ATitulo);

protected:
    // What the detail carries beyond the engine's positions: motives, especie, characteristic.
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;

private:
    QString fEspecieOutros;
};

} // namespace qelt::collection

namespace qelt::collection::PlataformaABC {

// The type 1 detail (upper-cased) with the company code at 18-37 and the bank at 140-142.
QString Detalhe400(TVizeBancoClass& banco, TVizeTitulo& titulo, const QString& codigoEmpresa,
                   qint64 sequencia);
// The type 5 record (upper-cased) with the guarantor's inscription kind as given.
QString BeneficiarioFinal400(const TVizeTitulo& titulo, const QString& tipoInscricao, qint64 sequencia);
// The type 2 record (upper-cased) of the first five lines; empty when their text is empty.
QString Mensagem400(const QStringList& linhas, qint64 sequencia);
// Appends the type 4 records of the title's NF-e documents, three to a record, as built.
void AcrescentarNFe400(const TVizeTitulo& titulo, QStringList& remessa);
// The number, amount, issue date and key of the title's NF-e from `inicio` into the fields
// "nfe.1." to "nfe.<quantas>."; one past the last is blank with `chaveAusente` as its key.
void CamposNFe(TRegistroCNAB& registro, const TVizeTitulo& titulo, int inicio, int quantas,
               const QString& chaveAusente = {});

// Positions of the return detail, for the engine's CNAB 400 reader.
TLeitura400 Leitura400();
// Header and beneficiary steps of the return: file date, beneficiary from the file, code check.
void LerCabecalho400(TVizeBancoClass& banco, const QStringList& retorno);

} // namespace qelt::collection::PlataformaABC
