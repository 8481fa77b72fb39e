/*
 * Ties a list of titles, a beneficiary and a bank together for three jobs: printing, writing a
 * remittance and reading a return. Bank rules are not decided here; they are asked of the bank's
 * current layout object, so changing the bank's type changes the checks and the record formats.
 * Output runs from the checks to the bank's record makers, then to a stream or a file. Input runs
 * the other way: the first line settles width and bank, the layout's form checks follow, and the
 * bank reads the lines last. LayoutRemessa is shared by both directions, and reading a return
 * overwrites it.
 */
#include "collection/Boleto.h"
#include "platform/os/GravacaoArquivo.h"

#include "collection/Banco.h"
#include "collection/BancoClass.h"
#include "collection/BoletoUtil.h"
#include "collection/CampoRetorno.h"
#include "collection/Cedente.h"
#include "collection/ConferenciaRetorno.h"
#include "collection/FormaRetorno.h"
#include "collection/TitulosRepetidos.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// The beneficiary and the bank receive this pointer while the object is still being built, so
// their constructors may store it but must not rely on the other members.
TVizeBoleto::TVizeBoleto()
    : fListadeBoletos(std::make_unique<TListadeBoletos>()), fCedente(std::make_unique<TVizeCedente>(this)),
      fBanco(std::make_unique<TVizeBanco>(this)), fConfiguracoes(std::make_unique<TConfiguracoes>()),
      fListaConsultaRetornoWeb(std::make_unique<TListaVIZeBoletoRetornoWS>()) {}

// The printout is detached first, while the object is still whole, so it is not left pointing at a
// destroyed owner. The parts are then released in this written order instead of the order the
// member declarations would give.
TVizeBoleto::~TVizeBoleto() {
    SetVIZeBoletoFC(nullptr);
    fListadeBoletos.reset();
    fCedente.reset();
    fBanco.reset();
    fConfiguracoes.reset();
    fListaConsultaRetornoWeb.reset();
}

// The list owns the title; the pointer returned is borrowed and lasts as long as the list keeps
// the entry. Add's result is the index used to fetch it back.
TVizeTitulo* TVizeBoleto::CriarTituloNaLista() {
    return ListadeBoletos()[ListadeBoletos().Add(std::make_unique<TVizeTitulo>(this))];
}

TVizeBoletoRetornoWS* TVizeBoleto::CriarRetornoWebNaLista() {
    auto& lista = ListaConsultaRetornoWeb();
    return lista[lista.Add(std::make_unique<TVizeBoletoRetornoWS>())];
}

// Sorts occurrences into remittance and return by the start of their names, so a new enum value
// appears in the right list once its name carries the prefix. Results follow ordinal order.
static QList<TVizeOcorrenciaLista> OcorrenciasComPrefixo(QStringView prefixo) {
    QList<TVizeOcorrenciaLista> lista;
    for (int i = 0; i < TipoOcorrenciaCount; ++i) {
        const auto tipo = TVizeTipoOcorrencia(i);
        if (TipoOcorrenciaNome(tipo).startsWith(prefixo)) lista.append({tipo, TipoOcorrenciaDescricao(tipo)});
    }
    return lista;
}

TVizeOcorrenciasRemessa TVizeBoleto::GetOcorrenciasRemessa() {
    return OcorrenciasComPrefixo(u"toRemessa");
}

TVizeOcorrenciasRetorno TVizeBoleto::GetOcorrenciasRetorno() {
    return OcorrenciasComPrefixo(u"toRetorno");
}

// The checks run in this order, so when one throws, the later ones are not reached and the user
// sees the first problem.
void TVizeBoleto::ChecarDadosObrigatorios() {
    EhObrigatorioNomeBeneficiario();
    EhObrigatorioConta();
    EhObrigatorioContaDV();
    EhObrigatorioAgencia();
    EhObrigatorioAgenciaDV();
}

void TVizeBoleto::EhObrigatorioAgencia() {
    Banco().BancoClass()->EhObrigatorioAgencia();
}

void TVizeBoleto::EhObrigatorioAgenciaDV() {
    Banco().BancoClass()->EhObrigatorioAgenciaDV();
}

void TVizeBoleto::EhObrigatorioConta() {
    Banco().BancoClass()->EhObrigatorioConta();
}

void TVizeBoleto::EhObrigatorioContaDV() {
    Banco().BancoClass()->EhObrigatorioContaDV();
}

void TVizeBoleto::EhObrigatorioNomeBeneficiario() {
    Banco().BancoClass()->EhObrigatorioNomeBeneficiario();
}

// Keeps the two-way link between this object and its printout consistent from whichever side the
// change starts.
void TVizeBoleto::SetVIZeBoletoFC(TVizeBoletoFCClass* value) {
    if (value == fVIZeBoletoFC) return;
    TVizeBoletoFCClass* anterior = fVIZeBoletoFC;
    // The field is set before the other side is called. If that side calls back here with the same
    // value, the equality test above ends the exchange instead of recursing.
    fVIZeBoletoFC = value;
    // The old printout is cleared only if it still points here; it may already belong to another
    // object.
    if (anterior && anterior->VIZeBoleto() == this) anterior->SetVIZeBoleto(nullptr);
    if (value && value->VIZeBoleto() != this) value->SetVIZeBoleto(this);
}

// Counts titles, not the entries of ListaConsultaRetornoWeb, because each title carries its own
// web return. It is the upper bound for the index of GetListaRetornoWeb.
int TVizeBoleto::TotalListaRetornoWeb() const {
    return int(ListadeBoletos().Count());
}

// The pointer leads into the title itself, so it becomes invalid when that title is removed from
// the list.
TVizeBoletoRetornoWS* TVizeBoleto::GetListaRetornoWeb(int Indice) const {
    return &ListadeBoletos()[Indice]->RetornoWeb();
}

// Converts a due-date factor, a day count, into a date. Factor 0 means no due date and gives a
// null QDate. Factor 1000 gives 3 July 2000 on the 1997 base, but 22 February 2025 with
// AReset22Fev2025, where 1001 is the following day. The factor alone cannot tell the two cycles
// apart, so the caller must choose.
QDate TVizeBoleto::CalcularVencimentoBoletoFatorParaData(qint64 AFatorVencimento, bool AReset22Fev2025) {
    if (AFatorVencimento == 0) return {};
    if (AReset22Fev2025) return QDate(2025, 2, 22).addDays(AFatorVencimento - 1000);
    return QDate(1997, 10, 7).addDays(AFatorVencimento);
}

// Common gate for the print and export methods, run again on each call because the printout, bank
// or beneficiary may have changed since. The direct print methods also demand a bank number; the
// PDF, HTML and JPG ones pass false and skip that test.
TVizeBoletoFCClass& TVizeBoleto::PrintoutVerificado(bool exigeBanco) {
    if (!fVIZeBoletoFC) throw EVizeBoleto(u"Nenhum componente \"VIZeBoletoFC\" associado"_s);
    if (exigeBanco && Banco().Numero() == 0)
        throw EVizeBoleto(u"Banco não definido, impossivel listar boleto"_s);
    ChecarDadosObrigatorios();
    return *fVIZeBoletoFC;
}

namespace {

// Prints one title: the printout's single-title index is set for the call and put back after it.
template <typename F> void ComIndice(TVizeBoletoFCClass& printout, int indice, F&& imprimir) {
    // The destructor restores the old index even when printing throws, so a failed single print
    // does not leave the printout limited to one title.
    struct TRestaurar {
        TVizeBoletoFCClass& p;
        int anterior;
        ~TRestaurar() { p.IndiceImprimirIndividual = anterior; }
    } restaurar{printout, printout.IndiceImprimirIndividual};
    printout.IndiceImprimirIndividual = indice;
    imprimir();
}

} // namespace

void TVizeBoleto::Imprimir() {
    PrintoutVerificado(true).Imprimir();
}

void TVizeBoleto::Imprimir(QIODevice& AStream) {
    PrintoutVerificado(true).Imprimir(AStream);
}

void TVizeBoleto::Imprimir(int AIndice) {
    // The checks finish before ComIndice touches the index, so a refusal leaves the printout as it
    // was.
    TVizeBoletoFCClass& printout = PrintoutVerificado(true);
    ComIndice(printout, AIndice, [&] { printout.Imprimir(); });
}

void TVizeBoleto::Imprimir(int AIndice, QIODevice& AStream) {
    TVizeBoletoFCClass& printout = PrintoutVerificado(true);
    ComIndice(printout, AIndice, [&] { printout.Imprimir(AStream); });
}

QString TVizeBoleto::GerarPDF() {
    return PrintoutVerificado(false).GerarPDF();
}

QString TVizeBoleto::GerarPDF(int AIndex) {
    // The index is handed to the printout as an argument here, unlike Imprimir, which sets it
    // through ComIndice.
    return PrintoutVerificado(false).GerarPDF(AIndex);
}

void TVizeBoleto::GerarPDF(QIODevice& AStream) {
    PrintoutVerificado(false).GerarPDF(AStream);
}

void TVizeBoleto::GerarPDF(int AIndex, QIODevice& AStream) {
    PrintoutVerificado(false).GerarPDF(AIndex, AStream);
}

void TVizeBoleto::GerarHTML() {
    PrintoutVerificado(false).GerarHTML();
}

void TVizeBoleto::GerarJPG() {
    PrintoutVerificado(false).GerarJPG();
}

// Makes the remittance as a list of text entries in file order: header, titles, trailer. It
// repeats the empty-list and required-data checks because GerarLinhasRemessa arrives here without
// having made them.
QStringList TVizeBoleto::EntradasRemessa(int NumeroRemessa) {
    if (ListadeBoletos().Count() == 0) throw EVizeBoleto(u"Lista de Boletos está vazia"_s);
    ChecarDadosObrigatorios();
    // A variant the bank does not declare is refused before a single record is made.
    Banco().BancoClass()->ExigirVariante(LayoutRemessa == c240 ? vcRemessa240 : vcRemessa400);
    QStringList entradas;
    // The two extra places are for the header and the trailer.
    entradas.reserve(ListadeBoletos().Count() + 2);
    if (LayoutRemessa == c240) {
        entradas.append(Banco().GerarRegistroHeader240(NumeroRemessa));
        for (const auto& titulo : ListadeBoletos())
            entradas.append(Banco().GerarRegistroTransacao240(titulo.get()));
        // The argument is evaluated before the append, so the trailer is computed from the header
        // and titles and does not see itself.
        entradas.append(Banco().GerarRegistroTrailler240(entradas));
    } else {
        // The 400 calls receive the list itself, whereas the 240 calls return text that is
        // appended here.
        Banco().GerarRegistroHeader400(NumeroRemessa, entradas);
        for (const auto& titulo : ListadeBoletos())
            Banco().GerarRegistroTransacao400(titulo.get(), entradas);
        Banco().GerarRegistroTrailler400(entradas);
    }
    return entradas;
}

QStringList TVizeBoleto::GerarLinhasRemessa(int NumeroRemessa) {
    // An entry may hold several records separated by line breaks.
    QStringList linhas;
    for (const QString& entrada : EntradasRemessa(NumeroRemessa)) {
        QString texto = entrada;
        // Both kinds of line break are reduced to one before splitting: "A\r\nB" gives "A" and
        // "B". A break at the end of an entry would give an empty last line, since split keeps
        // empty parts.
        texto.replace(u"\r\n"_s, u"\n"_s);
        linhas.append(texto.split(u'\n'));
    }
    return linhas;
}

// Writes the remittance bytes to the stream and returns the file name that goes with them, without
// creating that file; GerarRemessa does the saving.
QString TVizeBoleto::GerarRemessaStream(int NumeroRemessa, QIODevice& stream) {
    // Checked here as well as in EntradasRemessa, because a bank that writes its own bytes through
    // GravarRemessa does not pass through that method.
    if (ListadeBoletos().Count() == 0) throw EVizeBoleto(u"Lista de Boletos está vazia"_s);
    ChecarDadosObrigatorios();
    // For bank 77 the file number is stored and a name set by the caller is dropped, so the name
    // below comes from CalcularNomeArquivoRemessa. Both must happen before the name is worked out.
    if (Banco().Numero() == 77) {
        NumeroArquivo = NumeroRemessa;
        NomeArqRemessa.clear();
    }
    const QString nome = NomeArqRemessa.isEmpty() ? Banco().CalcularNomeArquivoRemessa()
                                                  : QDir(DirArqRemessa).filePath(NomeArqRemessa);
    // A bank that writes its records straight into the file's bytes does; the others' entries
    // are made into bytes one by one.
    TVizeBancoClass& banco = *Banco().BancoClass();
    banco.ExigirVariante(LayoutRemessa == c240 ? vcRemessa240 : vcRemessa400);
    // Record width plus two bytes for the line break.
    const qsizetype linha = LayoutRemessa == c240 ? 242 : 402;
    // A memory buffer written at its end takes the bytes straight into its own array.
    QBuffer* const memoria = qobject_cast<QBuffer*>(&stream);
    // Writing into the array bypasses the device, so it is allowed only where the result equals a
    // normal write: text mode would translate line breaks, and a position before the end would
    // mean overwriting instead of appending.
    const bool direto = memoria && memoria->isWritable() && !memoria->isTextModeEnabled() &&
                        memoria->pos() == memoria->size();
    QByteArray proprio;
    QByteArray& destino = direto ? memoria->buffer() : proprio;
    // The size passed assumes three records per title plus four for the file: 10 titles in the 240
    // layout give 242 * 34 = 8228 bytes.
    TSaidaRemessa saida(RemoveAcentosArqRemessa, destino, linha * (3 * ListadeBoletos().Count() + 4));
    // A false result means the bank has no direct writer, and the generic entries are made
    // instead.
    if (!banco.GravarRemessa(NumeroRemessa, saida))
        for (const QString& entrada : EntradasRemessa(NumeroRemessa))
            saida.AcrescentarEntrada(entrada);
    // Must come before destino is measured or written out, as it ends the output.
    saida.Concluir();
    // The device does not know its array has grown, so its position is moved to the end; a later
    // write would otherwise land on top of these records.
    if (direto)
        memoria->seek(destino.size());
    else
        stream.write(destino);
    return nome;
}

// The whole remittance is built in memory first, so an error while making records leaves no
// partial file. The checks also precede mkpath, so an invalid batch does not create the folder.
QString TVizeBoleto::GerarRemessa(int NumeroRemessa) {
    if (ListadeBoletos().Count() == 0) throw EVizeBoleto(u"Lista de Boletos está vazia"_s);
    ChecarDadosObrigatorios();
    if (!DirArqRemessa.isEmpty() && !QDir().mkpath(DirArqRemessa))
        throw EVizeBoleto(u"Diretório inválido:\r\n"_s + DirArqRemessa);
    QBuffer buffer;
    // Opening this way leaves an empty buffer at position 0, which meets the conditions for the
    // direct path in GerarRemessaStream.
    buffer.open(QIODevice::WriteOnly);
    const QString nome = GerarRemessaStream(NumeroRemessa, buffer);
    if (!nome.isEmpty()) {
        try {
            os::GravarArquivo(nome, buffer.data());
        } catch (const os::EGravacaoArquivo& e) {
            // The file error stays nested inside the new exception, so a caller can still reach
            // the original cause.
            std::throw_with_nested(EVizeBoleto({}, {}, e));
        }
    }
    return nome;
}

namespace {

// The bank of a number found in a return file.
TVizeTipoCobranca TipoCobrancaDoNumero(int numero) {
    // Several numbers may lead to one type, as 8, 33 and 353 do for cobSantander, so the table
    // cannot be used to get a number back from a type.
    struct TNumeroBanco {
        int numero;
        TVizeTipoCobranca tipo;
    };
    static const TNumeroBanco kBancos[] = {
        {1, cobBancoDoBrasil},
        {3, cobBancoDaAmazonia},
        {4, cobBancoDoNordeste},
        {8, cobSantander},
        {21, cobBanestes},
        {25, cobBancoAlfa},
        {33, cobSantander},
        {41, cobBanrisul},
        {47, cobBanese},
        {70, cobBRB},
        {77, cobBancoInter},
        {84, cobUniprimeNortePR},
        {85, cobBancoCECRED},
        {91, cobUnicredRS},
        {97, cobCrediSIS},
        {99, cobUniprime},
        {104, cobCaixaEconomica},
        {107, cobBancoBocomBBM},
        {133, cobBancoCresol},
        {136, cobUnicredES},
        {174, cobBancoPefisa},
        {208, cobBTGPactual},
        {212, cobBancoOriginal},
        {218, cobBS2},
        {224, cobBancoFibra},
        {237, cobBradesco},
        {246, cobBancoABCBrasil},
        {274, cobMoneyPlus},
        {322, cobBancoSulcredi},
        {329, cobBancoQITechSCD},
        {336, cobBancoC6},
        {341, cobItau},
        {353, cobSantander},
        {389, cobBancoMercantil},
        {399, cobHSBC},
        {403, cobBancoCora},
        {422, cobBancoSafra},
        {457, cobBancoUY3},
        {604, cobBancoIndustrialBrasil},
        {633, cobBancoRendimento},
        {655, cobBancoVotorantim},
        {707, cobDaycoval},
        {745, cobCitiBank},
        {748, cobSicred},
        {756, cobBancoob},
    };
    for (const auto& b : kBancos)
        if (b.numero == numero) return b.tipo;
    // An unlisted number throws instead of falling back to a generic type, so a return is not read
    // with the wrong bank's layout.
    throw EVizeBoleto(u"Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: "_s +
                      QString::number(numero));
}

} // namespace

// Bank number alone decides the type except for 637 and 643, which also need the carteira: 637
// with "109" gives cobBancoSofisaItau, and with another number cobBancoSofisaSantander.
TVizeTipoCobranca TVizeBoleto::GetTipoCobranca(int NumeroBanco, const QString& Carteira) {
    // Runs just for those two banks, so a carteira that is not a number does no harm for the
    // others. Spaces around the digits are accepted; blank text throws.
    auto carteiraNumero = [&Carteira]() {
        bool ok = false;
        const int valor = Carteira.trimmed().toInt(&ok);
        if (!ok) throw EVizeBoleto(QStringLiteral("'%1' não é um número inteiro válido").arg(Carteira));
        return valor;
    };
    if (NumeroBanco == 637) return carteiraNumero() == 109 ? cobBancoSofisaItau : cobBancoSofisaSantander;
    if (NumeroBanco == 643) return carteiraNumero() == 9 ? cobBancoPineBradesco : cobBancoPine;
    return TipoCobrancaDoNumero(NumeroBanco);
}

// The titles stay as they are until the layout's header checks pass: the reader empties
// the list itself.
void TVizeBoleto::LerRetorno(QIODevice* stream) {
    QByteArray conteudo;
    QString nome;
    if (stream) {
        // Reads from the start whatever the stream's position, so a caller may pass one it has
        // just written.
        stream->seek(0);
        conteudo = stream->readAll();
    } else {
        if (NomeArqRetorno.isEmpty()) throw EVizeBoleto(u"NomeArqRetorno deve ser informado."_s);
        // The name is tried as given first, and the return folder is used only when no such file
        // exists.
        nome =
            QFileInfo::exists(NomeArqRetorno) ? NomeArqRetorno : QDir(DirArqRetorno).filePath(NomeArqRetorno);
        QFile arquivo(nome);
        if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly))
            throw EVizeBoleto(u"Arquivo não encontrado:\r\n"_s + nome);
        conteudo = arquivo.readAll();
    }
    if (nome.isEmpty()) nome = NomeArqRetorno; // a stream still names its file in refusals
    // Cleared before the checks, so a refused file does not show lines left over from the previous
    // reading.
    LinhasNaoLidas.clear();
    QList<qsizetype> larguras;
    QStringList avisos;
    QStringList linhas = LinhasConferidasRetorno(conteudo, nome, &larguras, &avisos);
    if (linhas.isEmpty())
        throw EVizeBoleto(u"O Arquivo de Retorno:\r\n"_s + nome +
                          u"\r\nestá vazio.\r\n Não há dados para processar"_s);
    const QString& primeira = linhas.first();

    QString codigoBanco;
    // The first line's width picks the layout. Copy counts from 1, so the 240 header must hold "2"
    // in column 143, and the 400 header must begin with "02RETORNO".
    if (primeira.size() == 240) {
        if (Copy(primeira, 143, 1) != u"2")
            throw EVizeBoleto(nome + u"\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240"_s);
        codigoBanco = Copy(primeira, 1, 3);
        LayoutRemessa = c240;
    } else if (primeira.size() == 400) {
        if (Copy(primeira, 1, 9) != u"02RETORNO")
            throw EVizeBoleto(nome + u"\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400"_s);
        codigoBanco = Copy(primeira, 77, 3);
        LayoutRemessa = c400;
    } else {
        throw EVizeBoleto(nome + u"\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400"_s);
    }

    // Bank codes are compared as three-character text, as they stand in the file. The
    // correspondent bank's number is accepted too, because a return may carry that code instead of
    // the bank's own.
    if (codigoBanco != CampoZ(Banco().Numero(), 3) &&
        codigoBanco != CampoZ(Banco().NumeroCorrespondente(), 3))
        TrocarBancoDoRetorno(linhas, codigoBanco, nome);

    // Worked out after a possible change of bank, so support is tested against the layout that
    // will read the file.
    const TVarianteCNAB variante = LayoutRemessa == c240 ? vcRetorno240 : vcRetorno400;
    if (!(Banco().BancoClass()->VariantesCNAB() & variante))
        RecusarRetorno(nome, 1,
                       QStringLiteral("layout %1 não suportado para este banco (%2 %3)")
                           .arg(LayoutRemessa == c240 ? u"CNAB 240"_s : u"CNAB 400"_s,
                                CampoZ(Banco().Numero(), 3), Banco().BancoClass()->Nome()));
    if (LayoutRemessa == c240) {
        const TVizeBancoClass& layout = *Banco().BancoClass();
        ConferirFormaRetorno240(linhas, larguras, layout.FormaConferida240(u"T"),
                                layout.FormaConferida240(u"U"), layout.FormaConferida240(u"*"), nome);
        // Batch totals are skipped for a layout that sets this flag, since its totals cover the
        // carteira and not the batch.
        if (!layout.Leitura240().totaisLoteDaCarteira) ConferirTotaisLotes240(linhas, nome);
    } else {
        const TVizeBancoClass& layout = *Banco().BancoClass();
        ConferirFormaRetorno400(
            linhas, [&](QChar tipo) { return layout.FormaConferida400(tipo); }, nome);
    }
    // Repeated titles are handled after the form and totals checks, so those checks see the lines
    // as received. Warnings come first in LinhasNaoLidas, then what the repeated-title step
    // reports.
    LinhasNaoLidas << avisos << ApagarTitulosRepetidos(linhas, LayoutRemessa == c240);

    if (LayoutRemessa == c240)
        Banco().LerRetorno240(linhas);
    else
        Banco().LerRetorno400(linhas);
}

namespace {

// The carteira of a return's first title, which tells the layout of banks 637 and 643, at
// Itaú's positions, where the partner banks' files carry it. Where it is not a number the
// bank's own layout (not the partner's) reads the file.
int CarteiraDoRetorno(const QStringList& linhas, bool cnab240) {
    // Starts after the first line and stops before the last, leaving out the file's header and
    // trailer. With two lines or fewer the loop does not run and the result is 0.
    for (qsizetype i = 1; i + 1 < linhas.size(); ++i) {
        const QString& linha = linhas[i];
        // In the 240 layout a title is a line with "3" in column 8 and "T" in column 14; the size
        // test keeps at(13) within the line.
        const bool titulo = cnab240 ? linha.size() >= 14 && linha.at(7) == u'3' && linha.at(13) == u'T'
                                    : linha.startsWith(u'1');
        // Columns 38 to 40 or 83 to 85, counted from 1. Text that is not a number becomes 0, which
        // GetTipoCobranca resolves to cobBancoSofisaSantander for 637 and cobBancoPine for 643.
        if (titulo) return Copy(linha, cnab240 ? 38 : 83, 3).toInt();
    }
    return 0;
}

} // namespace

// Adopts the bank found in the file when LeCedenteRetorno allows it, and refuses the file
// otherwise. LayoutRemessa must already be set, because the column of the bank code depends on it.
void TVizeBoleto::TrocarBancoDoRetorno(const QStringList& linhas, const QString& codigoBanco,
                                       const QString& nome) {
    // Taken before any change, so messages describe the bank the user had configured.
    const QString configurado =
        QStringLiteral("%1 (%2)").arg(CampoZ(Banco().Numero(), 3), Banco().BancoClass()->Nome());
    if (!LeCedenteRetorno)
        throw EVizeBoleto(QStringLiteral("Arquivo de retorno de banco diferente do Cedente: o arquivo %1é do "
                                         "banco %2 e o banco configurado é %3")
                              .arg(nome.isEmpty() ? QString() : nome + u' ', codigoBanco, configurado));
    const std::optional<qint64> numero =
        NumeroRetorno(linhas.first(), LayoutRemessa == c240 ? 1 : 77, 3, {nome, 1, "código do banco"});
    // The carteira is looked up just for the two banks that need it. Passing it through
    // QString::number guarantees that GetTipoCobranca can parse it.
    const QString carteira = numero == 637 || numero == 643
                                 ? QString::number(CarteiraDoRetorno(linhas, LayoutRemessa == c240))
                                 : QString();
    TVizeTipoCobranca tipo = cobNenhum;
    try {
        // A bank field without a number becomes 0, which is not in the table and so ends in the
        // same refusal as an unknown bank.
        tipo = GetTipoCobranca(int(numero.value_or(0)), carteira);
    } catch (const EVizeBoleto&) {
        // The lookup's general message is replaced by one that names the file, its bank code and
        // the configured bank.
        RecusarRetorno(nome, 1,
                       QStringLiteral("banco %1 do arquivo desconhecido (banco configurado: %2)")
                           .arg(codigoBanco, configurado));
    }
    // The bank changes as the last step, so a lookup that throws does not alter it first.
    Banco().SetTipoCobranca(tipo);
}

} // namespace qelt::collection
