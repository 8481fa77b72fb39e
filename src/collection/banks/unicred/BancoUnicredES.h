#pragma once
#include "collection/banks/unicred/BancoUnicredRS.h"

namespace qelt::collection {

// Unicred do Brasil (136): Unicred RS's free field and remainder rule; its check digit
// takes the number alone.
class TVizeBancoUnicredES : public TVizeBancoUnicredRS {
protected:
    QString PrefixoForma() const override { return QStringLiteral("Brasil"); }
    QString PrefixoOcorrencias() const override { return QStringLiteral("UnicredES"); }
    QString TabelaMotivos() const override { return QStringLiteral("UnicredES.Motivos"); }
    QString InscricoesCpf400() const override { return QStringLiteral("1"); }

public:
    explicit TVizeBancoUnicredES(TVizeBanco* AOwner);

    QString ComporBaseNossoNumero(TVizeTitulo* ATitulo) override;
    QString CodigoProtestoNegativacao(TVizeTitulo* ATitulo) override;
    QStringView NumeroDocumentoRetorno240(const QString& ALinha) override;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;
    void DefineCanalLiquidacaoRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;

    // The text of a movement complement code ("00", "37", "E7" ...); empty when unknown.
    static QString CodComplementoMovimento(const QString& codigo);
    // "S" or "N" for a caucionada title in file version 85 of bank 136, else a blank.
    QString DefineCaucionada(TVizeTitulo* ATitulo) const;

protected:
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
};

} // namespace qelt::collection
