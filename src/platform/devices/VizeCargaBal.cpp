#include "platform/devices/VizeCargaBal.h"
#include "platform/os/GravacaoArquivo.h"

#include "platform/Exception.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/Texto.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <cmath>

namespace qelt::devices {

QStringList NomesModelosCargaBal() {
    return {"modFilizola",   "modToledo",         "modUrano",        "modUranoS",
            "modToledoMGV5", "modToledoMGV6",     "modToledoMGV7",   "modUranoURF32",
            "modRamuza",     "modToledoMGV5Ver1", "modTriunfoRdc429"};
}

namespace {

QString NomeModelo(TVizeCargaBalModelo modelo) {
    const QStringList nomes = NomesModelosCargaBal();
    return modelo >= 0 && modelo < nomes.size() ? nomes.at(modelo) : QString::number(int(modelo));
}

// A number right-aligned with zeros in `digitos`; raises when it does not fit.
QByteArray Numero(qint64 valor, int digitos, const QString& campo, const TVizeCargaBalItem& item) {
    const QByteArray texto = QByteArray::number(valor);
    if (valor < 0 || texto.size() > digitos)
        throw Exception(QStringLiteral("Item %1 (%2): %3 %4 não cabe em %5 dígitos do arquivo da balança")
                            .arg(item.Codigo)
                            .arg(item.Descricao, campo)
                            .arg(valor)
                            .arg(digitos));
    return texto.rightJustified(digitos, '0');
}

QByteArray Texto(const QString& texto, int tamanho) {
    return br::TextoAscii(texto).toLatin1().left(tamanho).leftJustified(tamanho, ' ');
}

// "Itensmgv.txt" of the MGV5 loading program: one line of 150 characters per item, CR LF
// after each. Fields in order (size): department 2, product type 1 (0 weight, 1 unit,
// 2 EAN-13), item code 6, price per kg or unit in cents 6, days of validity 3, description
// line 1 25, line 2 25, extra-information code 6, image code 4, nutrition code 6, print
// validity date 1, print packing date 1, supplier code 4, lot 12, special EAN-13 code 11,
// price version 1, sound code 4, preset tare code 4, splitter code 4, extra field 1 code 4,
// extra field 2 code 4, conservation code 4, supplier EAN-13 12. Codes not kept by the
// register go as zeros.
class TEscritorToledoMGV5 : public IEscritorCargaBal {
public:
    QVector<TArquivo> Arquivos(const QVector<TVizeCargaBalItem>& itens,
                               const TVizeCargaBalProgresso& progresso) const override {
        QByteArray saida;
        const int total = itens.size();
        for (int i = 0; i < total; ++i) {
            const TVizeCargaBalItem& it = itens.at(i);
            if (progresso)
                progresso(QStringLiteral("Gerando item %1 de %2").arg(i + 1).arg(total), i + 1, total);
            const qint64 centavos = br::Centavos(it.ValorVenda);
            const int tipo = it.Tipo == tpvUnidade ? 1 : it.Tipo == tpvEAN13 ? 2 : 0;
            const QString descricao = br::TextoAscii(it.Descricao).trimmed();
            QByteArray linha;
            linha += Numero(it.Setor.Codigo, 2, QStringLiteral("departamento"), it);
            linha += QByteArray::number(tipo);
            linha += Numero(it.Codigo, 6, QStringLiteral("código"), it);
            linha += Numero(centavos, 6, QStringLiteral("preço em centavos"), it);
            linha += Numero(it.Validade, 3, QStringLiteral("validade"), it);
            linha += Texto(descricao.left(25), 25);
            linha += Texto(descricao.mid(25).trimmed(), 25);
            linha += QByteArray(6 + 4 + 6, '0');   // extra information, image, nutrition
            linha += it.Validade > 0 ? "1" : "0";  // print validity date
            linha += "0";                          // print packing date
            linha += QByteArray(4 + 12 + 11, '0'); // supplier, lot, special EAN-13
            linha += "0";                          // price version
            linha += QByteArray(4 * 6 + 12, '0');  // sound .. conservation, supplier EAN-13
            linha += "\r\n";
            saida += linha;
        }
        return {{QStringLiteral("Itensmgv.txt"), saida}};
    }
};

QMap<int, TRegistroCargaBal::TFabrica>& Escritores() {
    static QMap<int, TRegistroCargaBal::TFabrica> mapa{
        {modToledoMGV5, [] { return std::make_unique<TEscritorToledoMGV5>(); }}};
    return mapa;
}

} // namespace

void TRegistroCargaBal::Registra(TVizeCargaBalModelo modelo, TFabrica fabrica) {
    Escritores().insert(modelo, std::move(fabrica));
}

std::unique_ptr<IEscritorCargaBal> TRegistroCargaBal::Cria(TVizeCargaBalModelo modelo) {
    const auto it = Escritores().constFind(modelo);
    return it == Escritores().constEnd() || !*it ? nullptr : (*it)();
}

QVector<TVizeCargaBalModelo> TRegistroCargaBal::ComEscritor() {
    QVector<TVizeCargaBalModelo> modelos;
    for (auto it = Escritores().constBegin(); it != Escritores().constEnd(); ++it)
        if (*it) modelos << TVizeCargaBalModelo(it.key());
    return modelos;
}

QString DescricaoModeloCargaBal(TVizeCargaBalModelo modelo) {
    static const char* const nomes[] = {
        "Filizola",       "Toledo",      "Urano",       "Urano S", "Toledo MGV5",
        "Toledo MGV6",    "Toledo MGV7", "Urano URF32", "Ramuza",  "Toledo MGV5 versão 1",
        "Triunfo RDC 429"};
    return modelo >= 0 && modelo < int(std::size(nomes)) ? QString::fromUtf8(nomes[modelo])
                                                         : NomeModelo(modelo);
}

TVizeCargaBalItem& TVizeCargaBal::AdicionaItem() {
    Produtos.append(TVizeCargaBalItem{});
    return Produtos.last();
}

void TVizeCargaBal::GerarArquivos(const QString& pasta) const {
    const auto escritor = TRegistroCargaBal::Cria(Modelo);
    if (!escritor)
        throw Exception(QStringLiteral("O modelo de balança %1 não é suportado pela geração de arquivos.")
                            .arg(NomeModelo(Modelo)));
    if (pasta.trimmed().isEmpty())
        throw Exception(QStringLiteral("Informe o diretório onde serão gerados os arquivos."));
    const QDir dir(pasta);
    if (!QFileInfo(pasta).isDir()) throw Exception(QStringLiteral("Diretório não encontrado: %1").arg(pasta));
    const auto arquivos = escritor->Arquivos(Produtos, OnProgresso);
    for (const auto& a : arquivos) {
        os::GravarArquivo(dir.filePath(a.Nome), a.Conteudo);
    }
    if (OnProgresso) OnProgresso(QStringLiteral("Arquivos gerados"), Produtos.size(), Produtos.size());
}

} // namespace qelt::devices
