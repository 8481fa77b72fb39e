#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Unicred RS (091), from which Unicred do Brasil and Unicred SC derive.
class TVizeBancoUnicredRS : public TVizeBancoClass {
protected:
    QString PrefixoOcorrencias() const override { return QStringLiteral("UnicredRS"); }

public:
    explicit TVizeBancoUnicredRS(TVizeBanco* AOwner, QStringView identidade = u"IdentidadeRS");

    QString ComporBaseNossoNumero(TVizeTitulo* ATitulo) override;
    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString CodigoMoraRemessa(TVizeTitulo* ATitulo) override;
    QString CodigoDescontoRemessa(TVizeTitulo* ATitulo) override;
    QString CodigoMultaRemessa(TVizeTitulo* ATitulo) override;
    int TamanhoContaRetorno() override;
    QString CodigoBeneficiarioHeader240() override;
    TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;

    // Modulo 11 with weights 2 to pesoMaximo from the right; 0 when the remainder is 0 or 1.
    static QString DigitoUnicred(const QString& texto, int pesoMaximo = 7);

protected:
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
    // The two carteira characters of the check-digit input and the printed field.
    static QString CarteiraDoisUnicred(const QString& carteira);
    // The character of codigos at the ordem of an enumeration's value; outro past its end.
    static QString CodigoPorOrdem(int ordem, const char* codigos, QChar outro);

    // What Unicred do Brasil writes differently in the segments of CNAB 240.
    struct TSegmentos240 {
        QString numeroDocumento; // P 63-77
        QString caucionada = QStringLiteral(" ");
        QString codigoProtesto, diasProtesto;
        bool moraZeradaNoCodigo5 = false;
        bool multaTruncada = false;
    };
    QString SegmentosUnicred240(TVizeTitulo* ATitulo, const TSegmentos240& ajustes);
    // The fine by its code ("1" a share of the value, "2" a percentage).
    static QString ValorMultaUnicred(TVizeTitulo* ATitulo, const QString& codigo, int tamanho, bool truncar);
    // A CNAB 400 detail of the folder with the fields all three layouts take alike.
    TRegistroCNAB DetalheUnicred400(QStringView chave, TVizeTitulo* ATitulo, qint64 sequencia);
    // The prefix of the code tables in the folder's "textos.tsv" ("UnicredRS.Comandos400" ...).
    QString fTabelas = QStringLiteral("UnicredRS");
};

} // namespace qelt::collection
