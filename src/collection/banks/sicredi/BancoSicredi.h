/*
 * Declares how Sicredi departs from the common bank class, which drives the work and calls these
 * overrides. The public ones format a title's fields, write its remittance records and explain the
 * returned codes, while the protected ones are steps in the base class's reading of 400 and 240
 * return files. Identifiers are computed on demand from the current Cedente and the title passed
 * in, and the class adds no data members of its own.
 */
#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Sicredi (748): the co-operative network, nosso número yy/bnnnnn-d.
class TVizeBancoSicredi : public TVizeBancoClass {
public:
    explicit TVizeBancoSicredi(TVizeBanco* AOwner);

    QString DefineDataDesconto(TVizeTitulo* ATitulo, const QString& AFormat) override;
    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString TipoDescontoToString(TVizeTipoDesconto AValue) override;
    QString
    CompOcorrenciaOutrosDadosToDescricao(TVizeComplementoOcorrenciaOutrosDados CompOcorrencia) override;
    QString CompOcorrenciaOutrosDadosToCodigo(TVizeComplementoOcorrenciaOutrosDados CompOcorrencia) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    // Takes the output list by reference, whereas the 240 version returns its records as text.
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString CalcularNomeArquivoRemessa() override;
    // The title must already be in the boleto's list, because its position there sets the sequence
    // numbers of its records.
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    void ConferirBancoRetorno240(const QStringList& ARetorno) override;
    // The motive is text and not a number because Sicredi also uses codes with letters, such as
    // "S1".
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                         const QString& CodMotivo) override;
    // A view owns no characters, so the text it refers to, such as the line passed in, must
    // outlive it.
    QStringView SeuNumeroRetorno240(const QString& ALinha) override;
    QStringView NumeroDocumentoRetorno240(const QString& ALinha) override;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;
    void DefineCanalLiquidacaoRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) override;

    // Modulo 11, weights 2 to 9 from the right; 0 when the remainder is 0 or 1.
    static QString DigitoSicredi(const QString& texto);

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    QStringView NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                      const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
    void LerCabecalhoRetorno240(const QStringList& ARetorno) override;
    QStringView NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) override;
    bool LerSegmentoAdicional240(QChar segmento, const QString& ALinha, TVizeTitulo* ATitulo) override;
    bool LerLinhaAdicional400(QChar tipo, const QString& ALinha, TVizeTitulo* ATitulo) override;

private:
    // The year and generation byte of the nosso número (three characters).
    QString GeracaoNossoNumero(TVizeTitulo* ATitulo) const;
};

} // namespace qelt::collection
