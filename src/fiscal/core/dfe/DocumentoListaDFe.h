#pragma once
#include "fiscal/core/dfe/DocumentoDFeTextos.h"

#include <QString>
#include <memory>

namespace qelt::fiscal {

// One document of a model's list. `TFamilia` names the model's types:
//   TComponente, TColecao               the component and its list;
//   TDoc, TWriter, TReader, TIniReader, TIniWriter
//                                       the document model and what is bound to it;
//   Dono(colecao), Proc(doc)            the list's component and the authority's answer;
//   TExcecao                            the model's error.
template <class TFamilia> class TDocumentoListaDFe : public TDocumentoDFeTextos {
public:
    using TComponente = typename TFamilia::TComponente;
    using TColecao = typename TFamilia::TColecao;
    using TDoc = typename TFamilia::TDoc;

    int cStat() const { return TFamilia::Proc(*doc_).cStat; }
    QString Msg() const { return TFamilia::Proc(*doc_).xMotivo; }

protected:
    explicit TDocumentoListaDFe(TColecao& colecao)
        : colecao_(colecao), doc_(std::make_unique<TDoc>()),
          writer_(std::make_unique<typename TFamilia::TWriter>(*doc_)),
          reader_(std::make_unique<typename TFamilia::TReader>(*doc_)),
          iniReader_(std::make_unique<typename TFamilia::TIniReader>(*doc_)),
          iniWriter_(std::make_unique<typename TFamilia::TIniWriter>(*doc_)) {}
    ~TDocumentoListaDFe() = default;

    TComponente& Componente() const { return TFamilia::Dono(colecao_); }
    // The document's file: the name given, or the identifier's digits and `sufixo` (raises
    // without an identifier); under the path given or `pasta()`.
    template <class FPasta>
    static QString NomeArquivoDoDocumento(QString NomeArquivo, QString PathArquivo, const QString& numId,
                                          const char* sufixo, FPasta pasta) {
        if (NomeArquivo.isEmpty()) {
            if (numId.isEmpty())
                throw typename TFamilia::TExcecao(QStringLiteral("ID Inválido. Impossível Salvar XML"));
            NomeArquivo = numId + QLatin1String(sufixo);
        }
        if (NomeArquivo.contains(u'/')) return NomeArquivo;
        PathArquivo = PathArquivo.trimmed().isEmpty() ? pasta() : PathArquivo.trimmed();
        if (!PathArquivo.endsWith(u'/')) PathArquivo += u'/';
        return PathArquivo + NomeArquivo;
    }
    auto& Configuracoes() const { return Componente().Configuracoes(); }

    TColecao& colecao_;
    std::unique_ptr<TDoc> doc_;
    std::unique_ptr<typename TFamilia::TWriter> writer_;
    std::unique_ptr<typename TFamilia::TReader> reader_;
    std::unique_ptr<typename TFamilia::TIniReader> iniReader_;
    std::unique_ptr<typename TFamilia::TIniWriter> iniWriter_;
};

} // namespace qelt::fiscal
