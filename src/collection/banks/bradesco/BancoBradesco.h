#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

class TTabelaMotivosTexto;

// A layout on Bradesco's numbering ("P" for a nosso número's remainder 1, the free field of
// agency, carteira, nosso número and account, "carteira/nosso número-digit") and return
// occurrences: the layout's part of the table first, then the common part. avalista43: code
// 43 of CNAB 240 speaks of the guarantor (Sacador/Avalista) rather than the final
// beneficiary, as the Cresol family (Cresol, MoneyPlus, Sisprime) words it (its table
// BradescoAvalista.Tipos).
class TVizeBancoFamiliaBradesco : public TVizeBancoClass {
public:
    TVizeBancoFamiliaBradesco(TVizeBanco* AOwner, QStringView pasta, QStringView identidade, bool avalista43);

    QString DigitoFinalModulo() override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;

protected:
    // the family's banks read Bradesco's occurrence table (Bradesco.Tipos of its folder)
    QString PastaOcorrencias() const override { return QStringLiteral("bradesco"); }
    QString PrefixoOcorrencias() const override {
        return fAvalista43 ? QStringLiteral("BradescoAvalista") : QStringLiteral("Bradesco");
    }
    bool Layout240() const;
    // The nosso número and digit of a CNAB 400 detail: eleven zeros and "0" without a number, or
    // when the bank issues the boleto and the number is all zeros.
    void NossoNumeroRemessa400(TVizeTitulo* ATitulo, QString& ANossoNumero, QString& ADigito);
    // The header of a cooperative's CNAB 400 return (Sisprime, Cresol SCRS) and its first detail:
    // the file's number and dates, the beneficiary's agency and account checked, and its company
    // code against `convenio`; the beneficiary's data when the file's is taken, with that code
    // when `comCodigo`.
    void LerCedenteRetorno400(const QStringList& ARetorno, const QString& convenio, bool comCodigo);

private:
    bool fAvalista43;
};

// A layout that addresses Bradesco boletos to another bank (Bic Banco, the Sicoob
// correspondent): Bradesco's CNAB 400 codes in the layout's own occurrence table. Motives are
// the texts of the layout's table (Bradesco's, edited), "NN - Outros Motivos" for a code it lacks.
class TVizeBancoCorrespondenteBradesco : public TVizeBancoClass {
public:
    TVizeBancoCorrespondenteBradesco(TVizeBanco* AOwner, QStringView pasta, QStringView identidade,
                                     const TTabelaMotivosTexto& (*motivos)());

    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) override;

private:
    const TTabelaMotivosTexto& (*fMotivos)();
};

// Bradesco (237): nosso número with its modulo-11 digit ("P" for remainder 1), the bar
// code's free field, the CNAB 400 detail with its message and guarantor records, the CNAB 240
// segments P, Q and R, and the generic readers with Bradesco's tables. Athena, QI SCD, UY3 and
// BOCOM BBM derive from it.
class TVizeBancoBradesco : public TVizeBancoFamiliaBradesco {
public:
    explicit TVizeBancoBradesco(TVizeBanco* AOwner, QStringView pasta = u"bradesco",
                                QStringView identidade = u"Identidade");

    void NossoNumeroEDigitoRemessa(TVizeTitulo* ATitulo, QString& ANossoNumero, QString& ADigito) override;
    QString MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) override;
    // The readers hand numeric motives to the integer form: Bradesco describes both alike.
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                         const QString& CodMotivo) override;
    QString TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    void LerRetorno400(QStringList& ARetorno) override;
    void LerRetorno400Transacao4(TVizeTitulo* ATitulo, const QString& ALinha) override;

    // The type-1 record (400 characters, 444 with an invoice key), upper case.
    QString MontarDetalheTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa);
    // The type-7 record of a title with a guarantor (empty without one).
    QString MontarRegistroAvalista400(TVizeTitulo* ATitulo, const QStringList& aRemessa);
    double ValorMoraJurosDiario(TVizeTitulo* ATitulo);
    static double PercentualMultaRemessa(TVizeTitulo* ATitulo);
    // Segment P as the bank writes it, under the bank's number; the layouts on Bradesco's
    // numbering write the same one under theirs.
    static QString SegmentoP240(TVizeBancoClass& banco, TVizeTitulo* ATitulo, int numero, qint64 sequencia);
    // An amount in 15 digits, zeros when there is none.
    static QString ValorOuZeros(double valor);

private:
    // The record's nosso número and digit as the remittance writes them.
    TRegistroCNAB& ComNossoNumero(TRegistroCNAB& r, TVizeTitulo* ATitulo);
};

} // namespace qelt::collection

namespace qelt::collection::OcorrenciasBradesco {

// Bradesco's movement code of a remittance type, by layout.
QString CodigoRemessa(TVizeTipoOcorrencia tipo, bool c240);
// The code of a species in the folder's table of rows "<species> <code>"; padrao when none.
QString Especie(QStringView pasta, QStringView tabela, const QString& especie, const QString& padrao);

} // namespace qelt::collection::OcorrenciasBradesco
