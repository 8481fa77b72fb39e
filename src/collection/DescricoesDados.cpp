#include "collection/DescricoesDados.h"

#include "collection/BoletoTipos.h"
#include "collection/DescricoesBase.h"
#include "collection/TextosDados.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <array>
#include <deque>
#include <map>
#include <memory>

namespace qelt::collection::DescricoesDados {

namespace {

using F = TFormatoCampo;

// The base writers' records by the name of their function.
const TDescricaoRegistro* DoBase(const QString& nome) {
    using namespace DescricoesBase;
    static const std::map<QString, const TDescricaoRegistro*> base{
        {u"Header400"_qs, &Header400()},
        {u"Trailer400"_qs, &Trailer400()},
        {u"Mensagens400"_qs, &Mensagens400()},
        {u"HeaderArquivo240"_qs, &HeaderArquivo240()},
        {u"HeaderLote240"_qs, &HeaderLote240()},
        {u"TrailerLote240"_qs, &TrailerLote240()},
        {u"TrailerArquivo240"_qs, &TrailerArquivo240()},
    };
    const auto it = base.find(nome);
    return it == base.end() ? nullptr : it->second;
}

std::vector<TCampoCNAB> Padrao(const QString& base, const QString& origem) {
    using namespace DescricoesBase;
    static const std::map<QString, std::vector<TCampoCNAB>> febraban{
        {u"HeaderArquivo"_qs, RegistroFebraban240(TRegistroFebraban::HeaderArquivo)},
        {u"HeaderLote"_qs, RegistroFebraban240(TRegistroFebraban::HeaderLote)},
        {u"TrailerLote"_qs, RegistroFebraban240(TRegistroFebraban::TrailerLote)},
        {u"TrailerArquivo"_qs, RegistroFebraban240(TRegistroFebraban::TrailerArquivo)},
        {u"SegmentoP"_qs, SegmentoFebraban240("P")},
        {u"SegmentoQ"_qs, SegmentoFebraban240("Q")},
        {u"SegmentoR"_qs, SegmentoFebraban240("R")},
        {u"SegmentoS"_qs, SegmentoFebraban240("S")},
    };
    const QString tipo = base.section(u'=', 0, 0), nome = base.section(u'=', 1);
    if (tipo == u"febraban") {
        const auto it = febraban.find(nome);
        if (it != febraban.end()) return it->second;
    } else if (tipo == u"base") {
        if (const TDescricaoRegistro* r = DoBase(nome)) return r->Campos();
    }
    throw EVizeBoleto(QStringLiteral("Registro padrão desconhecido \"%1\" em %2").arg(base, origem));
}

F Formato(QStringView letra, const QString& origem, int linha) {
    static const QString letras = QStringLiteral("NADEBK");
    const qsizetype i = letra.size() == 1 ? letras.indexOf(letra[0]) : -1;
    if (i < 0)
        throw EVizeBoleto(QStringLiteral("Formato de campo inválido \"%1\" em %2, linha %3")
                              .arg(letra.toString(), origem)
                              .arg(linha));
    return F(i);
}

} // namespace

struct TRegistrosDados::TDados {
    std::deque<QByteArray> textos; // the fields' names and constants point into these
    std::map<QString, std::unique_ptr<TDescricaoRegistro>> registros;
    std::map<QString, QList<QString>> listas;

    const char* Guardar(QByteArray texto) { return textos.emplace_back(std::move(texto)).constData(); }
};

TRegistrosDados::TRegistrosDados(const QByteArray& texto, const QString& origem)
    : d(std::make_shared<TDados>()) {
    struct TAberto {
        QString chave, nome, base;
        int largura = 0;
        std::vector<TCampoCNAB> campos;
    };
    std::optional<TAberto> aberto;
    const auto fechar = [&] {
        if (!aberto) return;
        std::vector<TCampoCNAB> campos = aberto->campos;
        if (!aberto->base.isEmpty())
            campos = DescricoesBase::ComDiferencas(Padrao(aberto->base, origem), campos);
        d->registros[aberto->chave] =
            std::make_unique<TDescricaoRegistro>(aberto->nome, aberto->largura, std::move(campos));
        aberto.reset();
    };
    const QList<QByteArray> linhas = texto.split('\n');
    for (int n = 0; n < linhas.size(); ++n) {
        const QByteArray& linha = linhas[n];
        if (linha.isEmpty() || linha.startsWith('#')) continue;
        const QList<QByteArray> partes = linha.split('\t');
        const auto parte = [&partes](int i) {
            return i < partes.size() ? QString::fromUtf8(partes[i]) : QString();
        };
        if (partes[0] == "registro") {
            fechar();
            aberto = TAberto{parte(1), parte(2), parte(4), parte(3).toInt(), {}};
        } else if (partes[0] == "lista") {
            fechar();
            QList<QString>& lista = d->listas[parte(1)];
            for (int i = 2; i < partes.size(); ++i)
                lista.append(parte(i));
        } else {
            bool de = false, ate = false;
            const int inicio = partes[0].toInt(&de), fim = partes.value(1).toInt(&ate);
            if (!aberto || !de || !ate || partes.size() < 3)
                throw EVizeBoleto(QStringLiteral("Linha inválida em %1, linha %2").arg(origem).arg(n + 1));
            TCampoCNAB campo{inicio, fim, Formato(parte(2), origem, n + 1)};
            if (partes.size() > 3 && !partes[3].isEmpty()) campo.nome = d->Guardar(partes[3]);
            if (partes.size() > 4) campo.constante = d->Guardar(parte(4).toLatin1());
            aberto->campos.push_back(campo);
        }
    }
    fechar();
}

const TDescricaoRegistro* TRegistrosDados::Registro(const QString& chave) const {
    const auto it = d->registros.find(chave);
    return it == d->registros.end() ? nullptr : it->second.get();
}

const QList<QString>* TRegistrosDados::Lista(const QString& chave) const {
    const auto it = d->listas.find(chave);
    return it == d->listas.end() ? nullptr : &it->second;
}

namespace {

const QHash<QString, TRegistrosDados>& Pastas() {
    static const QHash<QString, TRegistrosDados> pastas = [] {
        QHash<QString, TRegistrosDados> lidas;
        LerArquivosDosBancos(QStringLiteral("registros.tsv"),
                             [&lidas](const QString& pasta, const QString& caminho, const QByteArray& texto) {
                                 lidas.insert(pasta, TRegistrosDados(texto, caminho));
                             });
        return lidas;
    }();
    return pastas;
}

const TRegistrosDados& Pasta(QStringView pasta) {
    const auto it = Pastas().constFind(pasta.toString());
    if (it == Pastas().constEnd())
        throw EVizeBoleto(QStringLiteral("Registros do banco \"%1\" não declarados").arg(pasta));
    return *it;
}

} // namespace

void LerArquivosDosBancos(const QString& nome,
                          const std::function<void(const QString&, const QString&, const QByteArray&)>& ler) {
    QDirIterator it(QStringLiteral(":/cnab"), {nome}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw EVizeBoleto(QStringLiteral("Não foi possível ler %1").arg(caminho));
        ler(caminho.section(u'/', -2, -2), caminho, arquivo.readAll());
    }
}

const TDescricaoRegistro& Registro(QStringView pasta, QStringView chave) {
    if (const TDescricaoRegistro* r = Pasta(pasta).Registro(chave.toString())) return *r;
    throw EVizeBoleto(QStringLiteral("Registro \"%1\" do banco \"%2\" não declarado").arg(chave, pasta));
}

QList<const TDescricaoRegistro*> Lista(QStringView pasta, QStringView chave) {
    const QList<QString>* chaves = Pasta(pasta).Lista(chave.toString());
    if (!chaves)
        throw EVizeBoleto(QStringLiteral("Lista \"%1\" do banco \"%2\" não declarada").arg(chave, pasta));
    QList<const TDescricaoRegistro*> registros;
    for (const QString& k : *chaves) {
        if (!k.contains(u':')) {
            registros.append(&Registro(pasta, k));
            continue;
        }
        const QString outra = k.section(u':', 0, 0), nome = k.section(u':', 1);
        if (outra == u"base") {
            const TDescricaoRegistro* r = DoBase(nome);
            if (!r) throw EVizeBoleto(QStringLiteral("Registro padrão desconhecido \"%1\"").arg(nome));
            registros.append(r);
        } else {
            registros.append(&Registro(outra, nome));
        }
    }
    return registros;
}

} // namespace qelt::collection::DescricoesDados
