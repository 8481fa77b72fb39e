#pragma once
#include "collection/BancoClass.h"
#include "collection/BoletoUtil.h"

namespace qelt::collection {

// Itaú (341): DAC of the nosso número, free field, printed fields, CNAB 240 segments P, Q
// and R, CNAB 400 records 1, 2, 3, 5 and the direct-collection records 61 and 62, its own
// CNAB 400 reader (the CNAB 240 return is the generic one).
class TVizeBancoItau : public TVizeBancoClass {
public:
    explicit TVizeBancoItau(TVizeBanco* AOwner, QStringView pasta = u"itau",
                            QStringView identidade = u"Identidade");

    QString ComporBaseNossoNumero(TVizeTitulo* ATitulo) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) override;
    QString DefineEspecieDoc(TVizeTitulo* ATitulo) override;
    QString CodigoInscricaoSacado(TVizeTitulo* ATitulo) override;
    QString MontarInstrucoesProtesto400(TVizeTitulo* ATitulo) override;
    QString ConvenioFormatado(int Tamanho) override { return CampoB(Tamanho); }
    QString DigitoAgenciaFormatado() override { return QStringLiteral(" "); }
    QString DigitoContaFormatado() override { return QStringLiteral(" "); }
    QString DigitoAgenciaContaFormatado() override;
    QString ComplementoHeaderArquivo240() override { return CampoB(54) + QStringLiteral("000") + CampoB(12); }
    // The agency digit is not part of Itaú's records.
    void EhObrigatorioAgenciaDV() override {}
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;

    // The company identified in the ordinary detail: 3/4 a guarantor's CPF/CNPJ, 1/2 the beneficiary.
    QString CodigoInscricaoEmpresa(TVizeTitulo* ATitulo);
    // The species text of a return detail's code.
    static QString CodEspecieToEspecieDoc(int CodEspecie);
    // The description of a liquidation channel code (empty when unknown).
    static QString CodigoLiquidacao_Descricao(const QString& CodLiquidacao);
    void DefinirDataProtestoNegativacao(TVizeTitulo* ATitulo);
    // Whether the folder's "Carteiras" table files the carteira under that kind.
    static bool CarteiraDoTipo(const QString& carteira, const char* tipo);

    const QDate& DataProtestoNegativacao() const { return fDataProtestoNegativacao; }
    const QString& DiasProtestoNegativacao() const { return fDiasProtestoNegativacao; }

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
    bool LerLinhaAdicional400(QChar tipo, const QString& ALinha, TVizeTitulo* ATitulo) override;
    // The protest or negativation days as written: "00" unless the date lies after the due date.
    QString DiasProtestoEscritos(TVizeTitulo* ATitulo) const;

    QDate fDataProtestoNegativacao;
    QString fDiasProtestoNegativacao = QStringLiteral("0");

private:
    void GerarDetalheDireta400(TVizeTitulo* ATitulo, QStringList& aRemessa);
};

} // namespace qelt::collection
