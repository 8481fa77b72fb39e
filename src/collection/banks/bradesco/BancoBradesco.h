#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Bradesco (237): nosso número with its modulo-11 digit ("P" for remainder 1), the bar
// code's free field, the CNAB 400 detail with its message and guarantor records, the CNAB 240
// segments P, Q and R, and the generic readers with Bradesco's tables. Athena, QI SCD, UY3 and
// BOCOM BBM derive from it.
class TVizeBancoBradesco : public TVizeBancoClass {
public:
    explicit TVizeBancoBradesco(TVizeBanco* AOwner, QStringView pasta = u"bradesco",
                                QStringView identidade = u"Identidade");

    QString DigitoFinalModulo() override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    void NossoNumeroEDigitoRemessa(TVizeTitulo* ATitulo, QString& ANossoNumero, QString& ADigito) override;
    QString MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) override;
    QString TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) override;
    // The readers hand numeric motives to the integer form: Bradesco describes both alike.
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                         const QString& CodMotivo) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    void LerRetorno400(QStringList& ARetorno) override;
    void LerRetorno400Transacao4(TVizeTitulo* ATitulo, const QString& ALinha) override;

    // The type-1 record (400 characters, 444 with an invoice key), upper case.
    QString MontarDetalheTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa);
    // The type-7 record of a title with a guarantor (empty without one).
    QString MontarRegistroAvalista400(TVizeTitulo* ATitulo, const QStringList& aRemessa);
    double ValorMoraJurosDiario(TVizeTitulo* ATitulo);
    double PercentualMultaRemessa(TVizeTitulo* ATitulo);
    // Segment P as the bank writes it, under the bank's number; the layouts on Bradesco's
    // numbering write the same one under theirs.
    static QString SegmentoP240(TVizeBancoClass& banco, TVizeTitulo* ATitulo, int numero, qint64 sequencia);
    // An amount in 15 digits, zeros when there is none.
    static QString ValorOuZeros(double valor);

protected:
    bool Layout240() const;
};

} // namespace qelt::collection

// Bradesco's return occurrences, remittance commands and their texts: a CNAB 240 part, a
// CNAB 400 part and a common part consulted when the layout's part has no row. The Cresol
// SCRS family uses the same rows.
namespace qelt::collection::OcorrenciasBradesco {

// The type of a return code: the layout's part first, then the common part;
// toRetornoOutrasOcorrencias when neither has it.
TVizeTipoOcorrencia Tipo(int codigo, bool c240);
// The two-digit code of a type, by the same order; "02" when no part has it.
QString Codigo(TVizeTipoOcorrencia tipo, bool c240);
// The text of the type's code: the layout's texts, then the common ones; empty when none.
// avalista43: code 43 of CNAB 240 speaks of the guarantor (Sacador/Avalista) rather than
// the final beneficiary, as the Cresol SCRS family words it.
QString Descricao(TVizeTipoOcorrencia tipo, bool c240, bool avalista43 = false);
// The remittance type of a command code (02 to 69, anything else toRemessaRegistrar).
// comandos1011: codes 10 and 11 are the protest cancellations (Cresol SCRS) instead of 18 and 19.
TVizeTipoOcorrencia TipoRemessa(int codigo, bool comandos1011 = false);
// Bradesco's movement code of a remittance type, by layout.
QString CodigoRemessa(TVizeTipoOcorrencia tipo, bool c240);

} // namespace qelt::collection::OcorrenciasBradesco

// The CNAB 400 occurrence table of the layouts that address Bradesco boletos to another bank
// (Bic Banco, the Sicoob correspondent): 26 codes, 27 with 29 (payer occurrences), and 99
// read as a refused entry.
namespace qelt::collection::OcorrenciasCorrespondente {

TVizeTipoOcorrencia Tipo(int codigo, bool com29);
// padrao for a type the table does not have.
QString Codigo(TVizeTipoOcorrencia tipo, bool com29, const QString& padrao = QStringLiteral("02"));
// The text of the code; empty for "01" and for codes outside the table.
QString DescricaoCodigo(int codigo, bool com29);

} // namespace qelt::collection::OcorrenciasCorrespondente
