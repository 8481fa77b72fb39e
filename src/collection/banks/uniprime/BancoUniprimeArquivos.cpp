// Uniprime files: the CNAB 400 remittance (header, detail with its message record) and the
// CNAB 400 and 240 returns on the engine's readers; the records are the folder's tables.
#include "collection/TextosDados.h"
#include "collection/banks/uniprime/BancoUniprime.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Codes and descriptions are parallel lists. Adding both in one place keeps entry n of one
// describing entry n of the other.
void AdicionarMotivoUniprime(TVizeTitulo& titulo, const QString& codigo, const QString& descricao) {
    titulo.MotivoRejeicaoComando.append(codigo);
    titulo.DescricaoMotivoRejeicaoComando.append(descricao);
}

// A two-character code where blanks read "00"; anything else must be a number.
int CodigoEstritoUniprime(QString& codigo) {
    // The argument is rewritten in place because the caller also stores the text: a blank motive
    // is then recorded as "00", not as two spaces.
    if (codigo.trimmed().isEmpty()) codigo = u"00"_s;
    return InteiroEstrito(codigo);
}

} // namespace

// Adds one or two lines for the title: the detail and, for a longer message, its message record.
// The list must already hold the lines that come before, since the sequence numbers are taken from
// its size.
void TVizeBancoUniprime::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;

    QString nossoNumero = PadLeft(OnlyNumber(t.NossoNumero()), 11, u'0');
    QString digito;
    // When the bank issues the slip and the number is empty or all zeros, there is nothing to
    // calculate: eleven zeros go out with digit "0".
    if (c.ResponEmissao == tbBancoEmite && nossoNumero == QString(11, u'0')) {
        digito = u"0"_s;
    } else {
        // Drops the padded copy, which was needed for the comparison only, and returns to the
        // number as the title holds it.
        nossoNumero = t.NossoNumero();
        digito = nossoNumero.isEmpty() ? u"0"_s : CalcularDigitoVerificador(ATitulo);
    }
    const QString comando =
        TextosDados::CodigoDoTipo(u"uniprime", u"ComandoUniprime", t.OcorrenciaOriginal.Tipo, u"01");
    const char* especie = TextosDados::TextoDoCodigo(u"uniprime", u"Especies", t.EspecieDoc.trimmed());
    QString instrucoes;
    // The first case that applies fills the four characters: "06" plus the days from due date to
    // protest (5 days give "0605"), then "9999" for command "31", then the two instructions of the
    // title. Both dates must be valid, and a protest on the due date itself does not count.
    if (t.DataProtesto().isValid() && t.Vencimento().isValid() && t.DataProtesto() > t.Vencimento())
        instrucoes = u"06"_s + CampoZ(t.Vencimento().daysTo(t.DataProtesto()), 2);
    else if (comando == u"31")
        instrucoes = u"9999"_s;
    else
        instrucoes = PadLeft(t.Instrucao1.trimmed(), 2, u'0') + PadLeft(t.Instrucao2.trimmed(), 2, u'0');
    const qint64 carteira = StrToInt64Def(t.Carteira().trimmed(), 0);
    // An unset date, or one before 2000, is written as zeros: 31 December 1999 gives "000000",
    // while 5 March 2024 gives "050324".
    const QString dataDesconto = (t.DataDesconto.isValid() && t.DataDesconto >= QDate(2000, 1, 1))
                                     ? DataCNAB(t.DataDesconto, u"ddmmyy"_s)
                                     : u"000000"_s;

    TRegistroCNAB detalhe(RegistroDaPasta(u"DetalheUniprime400"), Fontes(ATitulo));
    detalhe.Campo(u"titulo.carteira", carteira)
        .Campo(u"multa.codigo", CodigoMultaRemessa(ATitulo))
        .Valor(u"multa.percentual", t.PercentualMulta)
        .Campo(u"titulo.nosso_numero", nossoNumero)
        .Campo(u"titulo.nosso_numero.dv", digito)
        .Valor(u"desconto.valor_dia", t.ValorDescontoAntDia)
        .Campo(u"boleto.emissao", IdentificacaoEmissaoBoleto(ATitulo))
        .Campo(u"movimento", comando)
        .Campo(u"titulo.especie", especie ? QString::fromUtf8(especie) : t.EspecieDoc)
        .Campo(u"instrucoes", instrucoes)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"desconto.data", dataDesconto)
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.endereco",
               s.Logradouro + u' ' + s.Numero + u' ' + s.Bairro + u' ' + s.Cidade + u' ' + s.UF)
        .Campo(u"mensagem.1", t.Mensagem.value(0))
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    // Has to come before the message record, whose own sequence number counts this line.
    aRemessa.append(detalhe.TextoMaiusculo());

    // The message record: lines 2 to 5 of the message, only when there are two or more.
    if (t.Mensagem.size() >= 2) {
        TRegistroCNAB mensagem(RegistroDaPasta(u"MensagemUniprime400"), Fontes(ATitulo));
        // The index runs one behind the field name: Mensagem[1] goes to mensagem.2 and Mensagem[4]
        // to mensagem.5. Lines past the fifth are not written.
        for (int i = 1; i <= 4; ++i)
            mensagem.Campo(u"mensagem."_s + QString::number(i + 1), t.Mensagem.value(i));
        mensagem.Campo(u"titulo.carteira", carteira)
            .Campo(u"titulo.nosso_numero", nossoNumero)
            .Campo(u"titulo.nosso_numero.dv", digito)
            .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
        aRemessa.append(mensagem.TextoMaiusculo());
    }
}

// Records the reasons of one return line on the title. The occurrence type is taken from the
// title, so it must be set before this runs; the numeric code is read again from the line, because
// the rules below depend on the number.
void TVizeBancoUniprime::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    QString ocorrencia = Ler(ALinha, u"Retorno400", u"ocorrencia").toString();
    const int codigo = CodigoEstritoUniprime(ocorrencia);
    const TVizeTipoOcorrencia tipo = t.OcorrenciaOriginal.Tipo;
    // Occurrence 19 carries a single confirmation letter in place of the list of motives, so it
    // returns before the pairs are read. Any value other than "A", blank included, is described as
    // "D - Desprezado", while the stored code remains what the line had.
    if (codigo == 19) {
        const QString motivo = Ler(ALinha, u"Retorno400", u"protesto.confirmacao").toString();
        AdicionarMotivoUniprime(t, motivo, motivo == u"A" ? u"A - Aceito"_s : u"D - Desprezado"_s);
        return;
    }
    // For these occurrences the first motive is recorded even when it is zero, with the bank's own
    // description for zero; for others a zero there becomes "Sem Motivo".
    static const int kSempre[] = {2, 6, 9, 10, 15, 17};
    const bool sempre = std::ranges::find(kSempre, codigo) != std::end(kSempre);
    const QStringView motivos = Ler(ALinha, u"Retorno400", u"motivos");
    // Five motives of two characters each. For occurrence 3, "0500120000" records 05 and 12, and
    // "0000000000" records a single "00" as "Sem Motivo"; for occurrence 2 the latter records "00"
    // with the text CodMotivoRejeicaoToDescricao gives. Zeros after the first pair are skipped.
    for (int k = 0; k < 5; ++k) {
        // mid() past the end yields an empty view, so a short field reads as "00" and is treated
        // like a zero motive.
        QString motivo = motivos.mid(2 * k, 2).toString();
        const int valor = CodigoEstritoUniprime(motivo);
        if (k == 0 && !sempre && valor == 0)
            AdicionarMotivoUniprime(t, u"00"_s, u"Sem Motivo"_s);
        else if ((k == 0 && sempre) || valor != 0)
            AdicionarMotivoUniprime(t, motivo, CodMotivoRejeicaoToDescricao(tipo, valor));
    }
}

// Checks the first line of the return against the assignor, or loads the assignor from it when
// LeCedenteRetorno is set. The list must not be empty, as its first entry is taken without a test.
void TVizeBancoUniprime::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const auto campo = [&](QStringView chave) { return Ler(header, u"RetornoHeader240", chave).toString(); };
    const QString documento = OnlyNumber(campo(u"cedente.documento"));
    // Documents are compared by digits only, so punctuation in the stored one does not matter. The
    // exception comes before any assignment, leaving the assignor unchanged when the file belongs
    // to someone else.
    if (!boleto.LeCedenteRetorno && documento != OnlyNumber(c.CNPJCPF()))
        throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
    // Updated in both modes, unlike the name, document and agreement below. Every value other than
    // "1" counts as pJuridica.
    c.SetTipoInscricao(campo(u"cedente.tipo_inscricao") == u"1" ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        c.Nome = campo(u"cedente.nome").trimmed();
        c.SetCNPJCPF(documento);
        c.Convenio = campo(u"cedente.convenio").trimmed();
    }
}

} // namespace qelt::collection
