-- Small tools for writing tables. docs/tables.md explains them.
-- A list is written from its entry 0 on, so the first value belongs to level, grade or arena 0.

local helpers = {}

helpers.Minute = 60
helpers.Hour = 60 * helpers.Minute
helpers.Day = 24 * helpers.Hour

-- To the nearest multiple of the step, which is 1 if left out.
function helpers.Round(value, step)
    step = step or 1
    return math.floor(value / step + 0.5) * step
end

-- To two significant digits, as prices and rewards are shown.
function helpers.Tidy(value)
    local digits = math.floor(math.log(math.max(value, 1), 10)) + 1
    return helpers.Round(value, 10 ^ math.max(digits - 2, 0))
end

-- The results of make(first) to make(last).
function helpers.Series(first, last, make)
    local list = {}
    for index = first, last do
        list[#list + 1] = make(index)
    end
    return list
end

-- The results of make(item, position) for each item.
function helpers.Map(items, make)
    return helpers.Series(1, #items, function(position) return make(items[position], position) end)
end

function helpers.Append(list, items)
    return table.move(items, 1, #items, #list + 1, list)
end

-- Runs from `from` at `first` to `to` at `last`, and stays level outside.
function helpers.Blend(from, to, at, first, last)
    local share = math.max(0, math.min(1, (at - first) / (last - first)))
    return from + (to - from) * share
end

-- Rows written as a grid whose first line names the columns.
function helpers.Grid(lines)
    local columns = lines[1]
    return helpers.Series(2, #lines, function(index)
        local line, row = lines[index], {}
        if #line ~= #columns then
            error(("line %d of the grid has %d cells, not %d"):format(index, #line, #columns), 4)
        end
        for position, column in ipairs(columns) do
            row[column] = line[position]
        end
        return row
    end)
end

-- Gives the rows the ids 1, 2, 3 and so on.
function helpers.Numbered(rows)
    for position, row in ipairs(rows) do
        row.id = position
    end
    return rows
end

-- Copies the columns of `more` into the row.
function helpers.With(row, more)
    for column, value in pairs(more) do
        row[column] = value
    end
    return row
end

-- Declares a table that has the one row 1.
function helpers.Settings(name, row)
    Table(name, helpers.Numbered { row })
end

return helpers
