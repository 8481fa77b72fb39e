// Banco Rendimento: nosso número, bar code, motive texts, CNAB 400 records and return.
#include "collection/banks/rendimento/BancoRendimento.h"
#include "collection/banks/bradesco/BancoBradesco.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/CampoRetorno.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoRendimento, cobBancoRendimento);

TVizeBancoRendimento::TVizeBancoRendimento(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"rendimento") {}

QString TVizeBancoRendimento::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    // The key is the carteira followed directly by the nosso número, so a change to either one
    // changes the digit. The result is text, not a number.
    return Comum::DigitoModulo11(fpModulo, ATitulo->Carteira() + ATitulo->NossoNumero(), 7, u"0", u"P");
}

QString TVizeBancoRendimento::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    // Carteira and nosso número go in as they stand, without padding, so they must already have
    // their full width or the parts after them shift. The account keeps its last seven characters:
    // "12345678" enters as "2345678".
    return CampoN(OnlyNumber(Cedente().Agencia()), fpTamanhoAgencia) + ATitulo->Carteira() +
           ATitulo->NossoNumero() + CampoN(Cedente().Conta().right(7), 7) + u'0';
}

QString TVizeBancoRendimento::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->Carteira() + u'/' + ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

void TVizeBancoRendimento::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeSacado& s = t.Sacado;
    const QString inscricao = Comum::CodigoPessoa(s.Pessoa, u"04");
    const QDate vencimento = t.Vencimento();
    // Protest counts when its date falls strictly after the due date. Due on the 10th with protest
    // on the 15th writes 5 days; the same day, an earlier one or no valid date writes 0.
    const bool protesto = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;

    TRegistroCNAB registro(RegistroDaPasta(u"DetalheRendimento"), Fontes(ATitulo));
    // Other kinds of title are written as simple ones, so the record keeps its width.
    registro.Campo(u"tipo_inscricao", inscricao)
        .Campo(u"sacado.tipo_inscricao", inscricao)
        .Campo(u"multa.codigo", t.PercentualMulta > 0 ? u"2"_s : u"0"_s)
        .Campo(u"multa.valor", RoundHalfEven(TVizeBancoBradesco::PercentualMultaRemessa(ATitulo) * 10000))
        .Campo(u"titulo.caracteristica", t.CaracTitulo == tcVinculada ? u"2"_s : u"1"_s)
        .Campo(u"movimento", OcorrenciasBradesco::CodigoRemessa(t.OcorrenciaOriginal.Tipo, false))
        .Campo(u"titulo.especie",
               OcorrenciasBradesco::Especie(u"rendimento", u"kEspeciesRendimento", t.EspecieDoc.trimmed(),
                                            t.EspecieDoc.trimmed()))
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Data(u"desconto.data", Comum::Desde2000(t.DataDesconto))
        .Campo(u"sacado.endereco", Juntos(s.Logradouro, u" ", s.Numero, u" ", s.Complemento))
        .Campo(u"protesto.dias", protesto ? vencimento.daysTo(t.DataProtesto()) : 0)
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    // The size is taken before the detail is appended, because both sequence numbers derive from
    // it. With one line already in the file, the detail gets 2 and the message record gets 1 + 2 =
    // 3.
    const qsizetype antes = aRemessa.size();
    // Upper-casing acts on the finished line, so it covers the fields whatever their source.
    aRemessa.append(MaiusculasAZ(registro.Texto()));

    // Every message line goes out: the record starts with the first one.
    const QStringList& m = t.Mensagem;
    if (!m.isEmpty()) {
        TRegistroCNAB mensagem(RegistroDaPasta(u"MensagemRendimento"));
        // value() returns an empty string past the end of the list, so a title with two messages
        // fills the first two slots and leaves the others empty without an index check.
        for (int i = 0; i < 4; ++i)
            mensagem.Campo(QStringLiteral("mensagem.%1").arg(i + 1), m.value(i));
        mensagem.Campo(u"registro.sequencia", qint64(antes + 2));
        aRemessa.append(MaiusculasAZ(mensagem.Texto()));
    }
}

void TVizeBancoRendimento::ConferirBancoRetorno400(const QStringList& ARetorno) {
    // A bank field that is not a number reads as -1, which cannot match the bank's number, so such
    // a file is refused like one from another bank. The list must have at least one line.
    if (StrToIntDef(Ler(ARetorno[0], u"RetornoHeader400", u"banco"), -1) != fpNumero)
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u" não é um arquivo de retorno do "_s + fpNome);
}

void TVizeBancoRendimento::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    auto cabecalho = [&](QStringView chave) { return Ler(header, u"RetornoHeader400", chave).trimmed(); };
    const QString codigoEmpresa = cabecalho(u"cedente.codigo").toString();
    boleto.NumeroArquivo = StrToIntDef(cabecalho(u"arquivo.numero"), 0);
    boleto.DataArquivo = DataDDMMYY(Ler(header, u"RetornoHeader400", u"arquivo.data"));
    // value(1) yields an empty string when the file has no second line, where an index would be
    // out of range. The line is held in a local because the document read from it below is a view,
    // not a copy.
    const QString detalhe = ARetorno.value(1);
    // Type 1 selects the CPF field; any other value, an unreadable one included, is taken as a
    // company with a CNPJ.
    const bool cpf = StrToIntDef(Ler(detalhe, u"Retorno400", u"cedente.tipo_inscricao"), 0) == 1;
    const QStringView documento = Ler(detalhe, u"Retorno400", cpf ? u"cedente.cpf" : u"cedente.documento");
    // With LeCedenteRetorno off, the file must belong to the configured cedente. The comparison
    // comes before the first change to the cedente, so a refused file leaves that object as it
    // was.
    if (!boleto.LeCedenteRetorno && codigoEmpresa != CampoN(c.CodigoCedente, 14))
        throw qelt::Exception(u"Código da Empresa do arquivo inválido."_s);
    // The registration type is updated in both modes; the remaining cedente data is replaced only
    // when it is to be read from the file.
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        c.SetCNPJCPF(documento.toString());
        c.CodigoCedente = codigoEmpresa;
        c.Nome = cabecalho(u"cedente.nome").toString();
        c.SetAgencia(cabecalho(u"cedente.agencia").toString());
        c.SetConta(cabecalho(u"cedente.conta").toString());
    }
}

void TVizeBancoRendimento::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    t.NumeroDocumento = t.NumeroDocumento.trimmed();
    const QString motivo = Ler(ALinha, u"Retorno400", u"motivo").toString();
    const qint64 codigo = StrToInt64Def(motivo, 0);
    // A motive of zero, or one that does not parse, adds nothing to the title. Otherwise both the
    // original text and its number are passed on.
    if (codigo > 0) {
        AdicionarMotivo(t, motivo, int(codigo));
    }
    // A due date beginning "00" leaves the title's date as it was.
    const TPosicao p = Posicao(u"Retorno400", u"titulo.vencimento_informado");
    // Returning here skips nothing but the due date, since the motives have been recorded above.
    // Any step added later that does not concern the date belongs before this line.
    if (Ler(ALinha, p).startsWith(u"00")) return;
    // Declared numeric: a letter or a blank in it refuses the file rather than reading no date.
    const QDate vencimento =
        DataRetorno(ALinha, p.pos, p.tamanho, {VIZeBoleto().NomeArqRetorno, fpLinhaRetorno, "vencimento"});
    // An invalid result also keeps the title's present due date.
    if (vencimento.isValid()) t.SetVencimento(vencimento);
}

} // namespace qelt::collection
